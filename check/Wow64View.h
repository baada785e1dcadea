#pragma once

#include "CheckFacts.h"

#include <string>
#include <vector>

// What a 64-bit console sees where this 32-bit program, run under WOW64, is shown another
// thing. Pure text: the caller knows whether it runs under WOW64.

// path as a 32-bit program must spell it to reach what a 64-bit one reaches: a path in
// <windowsFolder>\System32 goes through <windowsFolder>\Sysnative instead, which the file
// system redirector leaves alone. Other paths are returned as they are.
std::wstring NativeSystemPath(const std::wstring& path, const std::wstring& windowsFolder);

// The environment block a 64-bit program gets, from the one built for this 32-bit program:
// ProgramFiles and CommonProgramFiles take the 64-bit values the block also holds
// (ProgramW6432, CommonProgramW6432), and so does each ';'-separated piece of any variable
// (Java_Home, a Path entry) that the stored variables spell with %ProgramFiles% or
// %CommonProgramFiles%, where that spelling gives exactly what the block holds.
std::vector<EnvironmentEntry> NativeEnvironment(const std::vector<EnvironmentEntry>& block,
                                                const std::vector<StoredVariable>& machine,
                                                const std::vector<StoredVariable>& user);
