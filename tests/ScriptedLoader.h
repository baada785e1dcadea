#pragma once

#include <windows.h>

#include <string>
#include <vector>

// Stands in for LoadLibraryExW. The loader is a plain function, so what it does and what it
// was asked live here, set and read by one test at a time.
struct LoaderCall {
    std::wstring name;
    DWORD flags;
};

struct ScriptedLoader {
    // The error with which a call that asks for the system-folder search fails; 0 lets the
    // real loader answer it.
    static inline DWORD searchFlagError = 0;
    static inline std::vector<LoaderCall> calls;

    static void Reset(DWORD errorForSearchFlag) {
        searchFlagError = errorForSearchFlag;
        calls.clear();
    }

    static HMODULE WINAPI Load(LPCWSTR name, HANDLE reserved, DWORD flags) {
        calls.push_back({name, flags});
        if (searchFlagError != 0 && (flags & LOAD_LIBRARY_SEARCH_SYSTEM32) != 0) {
            SetLastError(searchFlagError);
            return nullptr;
        }
        return LoadLibraryExW(name, reserved, flags);
    }
};

// "<system folder>\name", as Windows gives the folder.
inline std::wstring SystemFolderFile(const wchar_t* name) {
    wchar_t folder[MAX_PATH] = {};
    GetSystemDirectoryW(folder, MAX_PATH);
    return std::wstring(folder) + L"\\" + name;
}
