#pragma once

#include "Text.h"

#include <windows.h>

// GetModuleFileNameExW's shape, so a test can stand in for it.
using ModuleFileNameQuery = DWORD(WINAPI*)(HANDLE process, HMODULE module, LPWSTR name, DWORD size);

// The running program's executable, full path, whole at any length; "" when it cannot be
// read. It is read in UTF-16 and converted to the ANSI code page once: the ANSI function
// converts internally and, where the characters fit its buffer but their double-byte
// codes do not, may fail instead of cutting.
Text ReadExecutablePath(ModuleFileNameQuery query);
