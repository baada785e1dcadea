#include "RegistryVariables.h"

#include <cstring>
#include <memory>
#include <type_traits>

namespace {

struct KeyCloser {
    void operator()(HKEY key) const { RegCloseKey(key); }
};
using OpenKey = std::unique_ptr<std::remove_pointer<HKEY>::type, KeyCloser>;

StoredType TypeOf(DWORD type) {
    if (type == REG_SZ) return StoredType::String;
    if (type == REG_EXPAND_SZ) return StoredType::ExpandString;
    return StoredType::Other;
}

// String data as stored: sizes are in bytes, an odd last byte is no character, and the
// terminating NUL may be missing, or be followed by more.
std::wstring TextOf(DWORD type, const BYTE* data, DWORD bytes) {
    if (type != REG_SZ && type != REG_EXPAND_SZ) return {};
    std::wstring text(bytes / sizeof(wchar_t), L'\0');
    if (!text.empty()) std::memcpy(&text[0], data, text.size() * sizeof(wchar_t));
    const size_t end = text.find(L'\0');
    if (end != std::wstring::npos) text.resize(end);
    return text;
}

}  // namespace

LSTATUS ReadStoredVariables(HKEY root, const wchar_t* path, std::vector<StoredVariable>& variables) {
    variables.clear();
    HKEY opened = nullptr;
    LSTATUS status = RegOpenKeyExW(root, path, 0, KEY_QUERY_VALUE, &opened);
    if (status != ERROR_SUCCESS) return status;
    const OpenKey key(opened);

    DWORD longestName = 0;  // in characters, without the terminating NUL
    DWORD largestData = 0;  // in bytes
    status = RegQueryInfoKeyW(key.get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                              &longestName, &largestData, nullptr, nullptr);
    if (status != ERROR_SUCCESS) return status;
    std::wstring name(longestName + 1, L'\0');
    std::vector<BYTE> data(largestData + sizeof(wchar_t));

    for (DWORD index = 0;;) {
        DWORD nameChars = static_cast<DWORD>(name.size());
        DWORD dataBytes = static_cast<DWORD>(data.size());
        DWORD type = REG_NONE;
        status = RegEnumValueW(key.get(), index, &name[0], &nameChars, nullptr, &type, data.data(), &dataBytes);
        if (status == ERROR_NO_MORE_ITEMS) return ERROR_SUCCESS;
        if (status == ERROR_MORE_DATA) {
            // Another program made a name or value longer since the sizes were asked for.
            if (name.size() >= 16384 && data.size() >= (1u << 30)) return status;
            name.resize(name.size() < 16384 ? 16384 : name.size());
            data.resize(dataBytes > data.size() ? dataBytes : data.size() * 2);
            continue;
        }
        if (status != ERROR_SUCCESS) return status;
        variables.push_back({name.substr(0, nameChars), TypeOf(type), type, TextOf(type, data.data(), dataBytes)});
        ++index;
    }
}
