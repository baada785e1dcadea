/*
 * Reads and writes registry string values as std::wstring, reading with a size query followed by a
 * data query.
 */
#include "RegistryText.h"

LSTATUS ReadRegistryText(HKEY key, const wchar_t* name, std::wstring& value, DWORD& type) {
    value.clear();
    for (;;) {
        DWORD size = 0;
        // This query asks only for size and type; a missing value returns its status here.
        LSTATUS status = RegQueryValueExW(key, name, nullptr, &type, nullptr, &size);
        if (status != ERROR_SUCCESS) return status;
        if (type != REG_SZ && type != REG_EXPAND_SZ) return ERROR_UNSUPPORTED_TYPE;
        // One spare character, so a value stored without its NUL still ends in one.
        std::wstring buffer(size / sizeof(wchar_t) + 1, L'\0');
        DWORD got = size;
        status = RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(&buffer[0]), &got);
        // The value grew between the two queries: ask again.
        if (status == ERROR_MORE_DATA) continue;
        if (status != ERROR_SUCCESS) return status;
        if (type != REG_SZ && type != REG_EXPAND_SZ) return ERROR_UNSUPPORTED_TYPE;
        // got counts bytes; for example, "ab" with its NUL is 6 bytes, so 3 characters. Assigning
        // from c_str stops at the first NUL, which drops the terminator.
        buffer.resize(got / sizeof(wchar_t));
        value.assign(buffer.c_str());
        return ERROR_SUCCESS;
    }
}

LSTATUS WriteRegistryText(HKEY key, const wchar_t* name, const std::wstring& value, DWORD type) {
    // The byte count includes the NUL, so "ab" gives 6.
    const DWORD bytes = static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t));
    return RegSetValueExW(key, name, 0, type, reinterpret_cast<const BYTE*>(value.c_str()), bytes);
}
