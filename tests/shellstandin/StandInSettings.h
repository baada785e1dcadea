#pragma once

// The stand-in's own key under HKEY_LOCAL_MACHINE. Its values:
//   StandardUser  (REG_DWORD) non-zero: the prefix acts as a user without administrator
//                 rights, so machine-wide variables cannot be written or removed.
//   ReplacedClsid (REG_SZ)    the CLSID "WScript.Shell" named before the stand-in was
//                 registered; unregistering puts it back.
constexpr wchar_t kStandInSettingsKey[] = L"Software\\KestruneShellStandIn";
constexpr wchar_t kStandardUserValue[] = L"StandardUser";
constexpr wchar_t kReplacedClsidValue[] = L"ReplacedClsid";
