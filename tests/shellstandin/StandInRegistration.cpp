/*
 * Registers and unregisters, under HKLM\Software\Classes, the in-process class kStandInClsid, and
 * points the WScript.Shell ProgID at it. RegisterStandIn writes the class keys, then saves any
 * other CLSID the ProgID held into the settings key, and only then repoints the ProgID.
 * UnregisterStandIn undoes this: it restores the saved CLSID, or deletes the ProgID key when none
 * was saved. It then drops the saved value and the class key.
 */
#include "StandInRegistration.h"

#include "RegistryKey.h"
#include "RegistryText.h"
#include "StandInClass.h"
#include "StandInSettings.h"

#include <objbase.h>
#include <olectl.h>

namespace {

constexpr wchar_t kProgIdKey[] = L"Software\\Classes\\WScript.Shell";
constexpr wchar_t kProgIdClsidKey[] = L"Software\\Classes\\WScript.Shell\\CLSID";

std::wstring ClsidText() {
    wchar_t text[40] = {};
    StringFromGUID2(kStandInClsid, text, ARRAYSIZE(text));
    return text;
}

std::wstring ClassKey() {
    return L"Software\\Classes\\CLSID\\" + ClsidText();
}

// Sets a string value of HKLM\path, creating the key when missing.
LSTATUS SetText(const std::wstring& path, const wchar_t* name, const std::wstring& value) {
    RegistryKey key;
    const LSTATUS status = key.Create(HKEY_LOCAL_MACHINE, path.c_str(), KEY_SET_VALUE);
    if (status != ERROR_SUCCESS) return status;
    return WriteRegistryText(key.Get(), name, value, REG_SZ);
}

// The string value of HKLM\path, "" when the key or the value is missing.
std::wstring GetText(const std::wstring& path, const wchar_t* name) {
    RegistryKey key;
    std::wstring value;
    DWORD type = 0;
    if (key.Open(HKEY_LOCAL_MACHINE, path.c_str(), KEY_QUERY_VALUE) != ERROR_SUCCESS) return value;
    // The status is ignored; a missing or non-string value leaves value empty, because
    // ReadRegistryText clears it first.
    ReadRegistryText(key.Get(), name, value, type);
    return value;
}

// Something already missing counts as removed, so unregistering twice still succeeds.
bool Gone(LSTATUS status) {
    return status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND;
}

}  // namespace

HRESULT RegisterStandIn(const std::wstring& serverPath) {
    const std::wstring clsid = ClsidText();
    const std::wstring classKey = ClassKey();
    const std::wstring server = classKey + L"\\InprocServer32";
    // Any failure among the class keys stops before the ProgID is touched.
    if (SetText(classKey, nullptr, L"Kestrune test stand-in for WScript.Shell") != ERROR_SUCCESS ||
        SetText(server, nullptr, serverPath) != ERROR_SUCCESS ||
        SetText(server, L"ThreadingModel", L"Apartment") != ERROR_SUCCESS ||
        SetText(classKey + L"\\ProgID", nullptr, L"WScript.Shell") != ERROR_SUCCESS) {
        return SELFREG_E_CLASS;
    }
    // Only a different CLSID is saved. When the ProgID already names this class, the value saved
    // earlier stays, so unregistering still restores that first one.
    const std::wstring previous = GetText(kProgIdClsidKey, nullptr);
    if (!previous.empty() && _wcsicmp(previous.c_str(), clsid.c_str()) != 0 &&
        SetText(kStandInSettingsKey, kReplacedClsidValue, previous) != ERROR_SUCCESS) {
        return SELFREG_E_CLASS;
    }
    return SetText(kProgIdClsidKey, nullptr, clsid) == ERROR_SUCCESS ? S_OK : SELFREG_E_CLASS;
}

HRESULT UnregisterStandIn() {
    bool complete = true;
    // The ProgID is restored only while it still names this class; otherwise it is left as found.
    if (_wcsicmp(GetText(kProgIdClsidKey, nullptr).c_str(), ClsidText().c_str()) == 0) {
        const std::wstring replaced = GetText(kStandInSettingsKey, kReplacedClsidValue);
        // With nothing saved, the whole WScript.Shell ProgID tree is deleted.
        const LSTATUS status = replaced.empty() ? RegDeleteTreeW(HKEY_LOCAL_MACHINE, kProgIdKey)
                                                : SetText(kProgIdClsidKey, nullptr, replaced);
        complete = Gone(status);
    }
    RegistryKey settings;
    if (settings.Open(HKEY_LOCAL_MACHINE, kStandInSettingsKey, KEY_SET_VALUE) == ERROR_SUCCESS) {
        // Gone is evaluated first, so the saved value is deleted even after an earlier failure,
        // and that failure is kept.
        complete = Gone(RegDeleteValueW(settings.Get(), kReplacedClsidValue)) && complete;
    }
    // The class key is removed whatever happened above. The result is S_OK only when every step
    // succeeded or found nothing to remove.
    complete = Gone(RegDeleteTreeW(HKEY_LOCAL_MACHINE, ClassKey().c_str())) && complete;
    return complete ? S_OK : SELFREG_E_CLASS;
}
