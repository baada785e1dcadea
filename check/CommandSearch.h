#pragma once

#include <string>
#include <vector>

// The folders of a Path value in order, as the command prompt reads them: split at ';',
// where a ';' between double quotes does not split and the quotes themselves are dropped;
// empty entries are skipped.
std::vector<std::wstring> SplitPathList(const std::wstring& value);

// The extensions the command prompt tries, in order: those of PATHEXT, or its own default
// when the environment has no PATHEXT (pathext null) or an empty one.
std::vector<std::wstring> CommandExtensions(const std::wstring* pathext);

// Of the file names found in one folder, the one the command prompt runs for command: the
// first extension in order for which <command><extension> is there, letter case aside; empty
// when there is none.
std::wstring FirstCommandFile(const std::vector<std::wstring>& names, const std::wstring& command,
                              const std::vector<std::wstring>& extensions);
