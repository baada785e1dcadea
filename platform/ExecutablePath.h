#pragma once

#include "Text.h"

#include <windows.h>

#include <string>

// GetModuleFileNameExW's shape, so a test can stand in for it.
using ModuleFileNameQuery = DWORD(WINAPI*)(HANDLE process, HMODULE module, LPWSTR name, DWORD size);

// The running program's executable, full path, whole at any length; empty when it cannot be
// read.
std::wstring ReadExecutablePathUtf16(ModuleFileNameQuery query);

// The same in the ANSI code page, converted once: the ANSI function converts internally and,
// where the characters fit its buffer but their double-byte codes do not, may fail instead
// of cutting.
Text ReadExecutablePath(ModuleFileNameQuery query);
