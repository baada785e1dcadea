#pragma once

#include <windows.h>

#include <string>

// Reads a string value (REG_SZ or REG_EXPAND_SZ) as it is stored: "%" references are not
// expanded, and the value ends at its first NUL. A value of another type gives
// ERROR_UNSUPPORTED_TYPE. type receives the value's registry type.
LSTATUS ReadRegistryText(HKEY key, const wchar_t* name, std::wstring& value, DWORD& type);

// Stores value with its terminating NUL as a value of the given string type.
LSTATUS WriteRegistryText(HKEY key, const wchar_t* name, const std::wstring& value, DWORD type);
