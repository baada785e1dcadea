#include "SystemLibrary.h"

#include <string>

namespace {

// An export of kernel32, which is mapped into every process for its whole life, so its
// functions need no reference of their own.
FARPROC KernelExport(const char* name) {
    const HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
    return kernel != nullptr ? GetProcAddress(kernel, name) : nullptr;
}

// "<system folder>\dll"; empty when the system folder cannot be had.
std::wstring InSystemFolder(const wchar_t* dll) {
    const UINT room = GetSystemDirectoryW(nullptr, 0);  // in characters, terminator included
    if (room == 0) return {};
    std::wstring folder(room, L'\0');
    const UINT n = GetSystemDirectoryW(&folder[0], room);
    if (n == 0 || n >= room) return {};
    folder.resize(n);
    if (folder.back() != L'\\') folder += L'\\';
    return folder + dll;
}

}  // namespace

bool LoaderKnowsSearchFlags() {
    return KernelExport("AddDllDirectory") != nullptr;
}

HMODULE LoadSystemLibrary(const wchar_t* dll, const LoaderCalls& calls) {
    if (calls.knowsSearchFlags()) {
        if (const HMODULE module = calls.load(dll, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32)) return module;
        if (GetLastError() != ERROR_INVALID_PARAMETER) return nullptr;
    }
    const std::wstring path = InSystemFolder(dll);
    if (path.empty()) return nullptr;
    return calls.load(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}

FARPROC LoadSystemExport(const wchar_t* dll, const char* name, const LoaderCalls& calls) {
    const HMODULE module = LoadSystemLibrary(dll, calls);
    return module != nullptr ? GetProcAddress(module, name) : nullptr;
}

void RestrictDllSearchToSystem() {
    using SetDefaultDllDirectoriesFunction = BOOL(WINAPI*)(DWORD);
    const auto setDefault = reinterpret_cast<SetDefaultDllDirectoriesFunction>(
        reinterpret_cast<void*>(KernelExport("SetDefaultDllDirectories")));
    if (setDefault != nullptr) setDefault(LOAD_LIBRARY_SEARCH_SYSTEM32);
}
