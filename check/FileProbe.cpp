#include "FileProbe.h"

#include "UniqueHandle.h"

#include <windows.h>

namespace {

// The text a Get...PathNameW function gives for path: these return the size needed, NUL
// included, when the buffer is too small, and the length without the NUL when it is not.
template <typename Function>
std::wstring PathFrom(Function function, const std::wstring& path) {
    std::wstring result(MAX_PATH, L'\0');
    for (int attempt = 0; attempt < 3; ++attempt) {
        const DWORD n = function(path.c_str(), &result[0], static_cast<DWORD>(result.size()));
        if (n == 0) return {};
        if (n < result.size()) {
            result.resize(n);
            return result;
        }
        result.assign(n, L'\0');
    }
    return {};
}

DWORD FullPath(LPCWSTR path, LPWSTR buffer, DWORD size) {
    return GetFullPathNameW(path, size, buffer, nullptr);
}

}  // namespace

bool IsFile(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

std::string ReadFileStart(const std::wstring& path, unsigned maxBytes) {
    const UniqueHandle file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                        nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.Valid()) return {};
    std::string data(maxBytes, '\0');
    DWORD total = 0;
    while (total < maxBytes) {
        DWORD read = 0;
        if (!ReadFile(file.Get(), &data[total], maxBytes - total, &read, nullptr) || read == 0) break;
        total += read;
    }
    data.resize(total);
    return data;
}

std::wstring ComparablePath(const std::wstring& path) {
    const std::wstring full = PathFrom(FullPath, path);
    if (full.empty()) return path;
    const std::wstring longer = PathFrom(GetLongPathNameW, full);
    return longer.empty() ? full : longer;
}
