#include "SystemLibrary.h"

#include <string>

namespace {

// "<system folder>\name"; empty when the system folder cannot be had.
std::wstring InSystemFolder(const wchar_t* name) {
    const UINT room = GetSystemDirectoryW(nullptr, 0);  // terminator included
    if (room == 0) return {};
    std::wstring folder(room, L'\0');
    const UINT n = GetSystemDirectoryW(&folder[0], room);
    if (n == 0 || n >= room) return {};
    folder.resize(n);
    if (folder.back() != L'\\') folder += L'\\';
    return folder + name;
}

}  // namespace

HMODULE LoadSystemLibrary(const wchar_t* name, LibraryLoader loader) {
    if (const HMODULE module = loader(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32)) return module;
    if (GetLastError() != ERROR_INVALID_PARAMETER) return nullptr;
    const std::wstring path = InSystemFolder(name);
    if (path.empty()) return nullptr;
    return loader(path.c_str(), nullptr, 0);
}
