#pragma once

#include "CheckFacts.h"

#include <windows.h>

#include <vector>

// The userenv.dll functions that build and free an environment block, so a test can stand in
// for them.
struct EnvironmentBlockFunctions {
    BOOL(WINAPI* create)(LPVOID* block, HANDLE token, BOOL inherit) = nullptr;
    BOOL(WINAPI* destroy)(LPVOID block) = nullptr;
};

// The functions of userenv.dll, loaded from the system folder (it is not one of the Known
// DLLs, so importing it would let a DLL of that name beside the program be loaded instead).
// Members are null when the DLL or a function cannot be had.
EnvironmentBlockFunctions SystemEnvironmentBlockFunctions();

// The environment a program started now from Explorer would get: built by Windows from the
// registry for this process's user, without inheriting this process's own environment.
// ERROR_SUCCESS, or the error that stopped it.
DWORD ReadNewProcessEnvironment(const EnvironmentBlockFunctions& functions,
                                std::vector<EnvironmentEntry>& entries);
