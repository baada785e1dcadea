#pragma once

#include <windows.h>

// LoadLibraryExW's shape, so a test can stand in for the system's loader.
using LibraryLoader = HMODULE(WINAPI*)(LPCWSTR name, HANDLE reserved, DWORD flags);

// Loads a DLL from the system folder only, never from the program's folder or the current
// one. Windows 7 and Vista without the loader update KB2533623 refuse the search flag with
// ERROR_INVALID_PARAMETER; the DLL is then loaded by its full path in the system folder.
// Null, with the loader's error, when it cannot be loaded.
HMODULE LoadSystemLibrary(const wchar_t* name, LibraryLoader loader = LoadLibraryExW);
