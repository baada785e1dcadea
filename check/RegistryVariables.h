#pragma once

#include "CheckFacts.h"

#include <windows.h>

#include <vector>

// Where Windows keeps the machine-wide and the user's environment variables. The machine's
// key lies outside HKLM\Software, so 32-bit programs on 64-bit Windows see the same key
// without KEY_WOW64_64KEY.
constexpr wchar_t kMachineEnvironmentKey[] = L"System\\CurrentControlSet\\Control\\Session Manager\\Environment";
constexpr wchar_t kUserEnvironmentKey[] = L"Environment";

// Every value of root\path as stored: names, types and text, unexpanded, in the registry's
// order. The key is opened for reading values only. ERROR_SUCCESS, or the error that stopped
// the reading (ERROR_FILE_NOT_FOUND when the key does not exist).
LSTATUS ReadStoredVariables(HKEY root, const wchar_t* path, std::vector<StoredVariable>& variables);
