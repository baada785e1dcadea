/*
 * Builds, reads and writes registry values byte for byte, so tests can store odd data and put a
 * saved value back exactly. Text packs a UTF-16 string with its NUL, AsText reads bytes back as
 * text, ReadRawValue asks for the size before the bytes, and WriteRawValue creates the key, then
 * stores or deletes the value.
 */
#include "RawRegistryValue.h"

#include "RegistryKey.h"

#include <cstring>

RawRegistryValue RawRegistryValue::Text(const std::wstring& text, DWORD type) {
    RawRegistryValue value;
    value.exists = true;
    value.type = type;
    const BYTE* begin = reinterpret_cast<const BYTE*>(text.c_str());
    // The NUL is kept: L"ab" gives 6 bytes.
    value.bytes.assign(begin, begin + (text.size() + 1) * sizeof(wchar_t));
    return value;
}

std::wstring RawRegistryValue::AsText() const {
    // An odd last byte is dropped by the division; returning c_str() cuts at the first NUL, so
    // "ab\0cd" gives "ab".
    std::wstring text(bytes.size() / sizeof(wchar_t), L'\0');
    if (!text.empty()) std::memcpy(&text[0], bytes.data(), text.size() * sizeof(wchar_t));
    return text.c_str();
}

RawRegistryValue ReadRawValue(HKEY root, const std::wstring& path, const wchar_t* name) {
    RawRegistryValue value;
    RegistryKey key;
    if (key.Open(root, path.c_str(), KEY_QUERY_VALUE) != ERROR_SUCCESS) return value;
    DWORD size = 0;
    if (RegQueryValueExW(key.Get(), name, nullptr, &value.type, nullptr, &size) != ERROR_SUCCESS) return value;
    value.bytes.resize(size);
    // The second size may differ from the first, so the bytes are trimmed to it; exists is set
    // only when the bytes were read.
    value.exists = RegQueryValueExW(key.Get(), name, nullptr, &value.type, value.bytes.data(), &size) == ERROR_SUCCESS;
    value.bytes.resize(size);
    return value;
}

LSTATUS WriteRawValue(HKEY root, const std::wstring& path, const wchar_t* name, const RawRegistryValue& value) {
    RegistryKey key;
    const LSTATUS status = key.Create(root, path.c_str(), KEY_SET_VALUE);
    if (status != ERROR_SUCCESS) return status;
    if (value.exists) {
        return RegSetValueExW(key.Get(), name, 0, value.type, value.bytes.data(), static_cast<DWORD>(value.bytes.size()));
    }
    const LSTATUS deleted = RegDeleteValueW(key.Get(), name);
    // Deleting an absent value counts as success, so restoring "no value" works whether or not a
    // test created one.
    return deleted == ERROR_FILE_NOT_FOUND ? ERROR_SUCCESS : deleted;
}
