#pragma once

#include <windows.h>

// The one place where the program loads libraries at run time and looks up their functions.
// Every library comes from the system folder only, never from the program's folder (often a
// download folder, and the program runs as administrator) or the current one, and each load
// takes a reference that the program holds for the rest of the run, so a function looked up
// here stays callable whoever else unloads the library. A DLL already loaded only gains one
// more reference, so callers ask again at each use rather than keep pointers of their own.

// LoadLibraryExW's shape, so a test can stand in for the system's loader.
using LibraryLoader = HMODULE(WINAPI*)(LPCWSTR name, HANDLE reserved, DWORD flags);

// True when the loader knows the LOAD_LIBRARY_SEARCH_* flags: Windows 8 and later, and
// Windows 7 with the loader update KB2533623. The update's documented sign is kernel32's
// export of AddDllDirectory.
bool LoaderKnowsSearchFlags();

// The system calls the loader makes; tests stand in for them.
struct LoaderCalls {
    LibraryLoader load = LoadLibraryExW;
    bool (*knowsSearchFlags)() = LoaderKnowsSearchFlags;
};

// Loads dll (a file name without a folder) from the system folder. Where the search flags
// are known, the loader searches the system folder alone; where they are not, or where the
// flag is refused all the same (ERROR_INVALID_PARAMETER), the DLL is loaded by its full path
// in the system folder with LOAD_WITH_ALTERED_SEARCH_PATH, so that the libraries it imports
// are looked for beside it, in the system folder, before the program's folder. Null, with
// the loader's error, when the DLL cannot be loaded.
HMODULE LoadSystemLibrary(const wchar_t* dll, const LoaderCalls& calls = {});

// The export name of dll, loaded as LoadSystemLibrary loads it; null when either cannot be had.
FARPROC LoadSystemExport(const wchar_t* dll, const char* name, const LoaderCalls& calls = {});

// The same with the function's own type, e.g.
// SystemFunction<decltype(&CommandLineToArgvW)>(L"shell32.dll", "CommandLineToArgvW").
template <typename Function>
Function SystemFunction(const wchar_t* dll, const char* name, const LoaderCalls& calls = {}) {
    return reinterpret_cast<Function>(reinterpret_cast<void*>(LoadSystemExport(dll, name, calls)));
}

// From now on, DLLs that the process loads by name, its own and the system's, are searched
// for in the system folder only. Without the loader update the usual search stays; the
// program's own loads still go through LoadSystemLibrary.
void RestrictDllSearchToSystem();
