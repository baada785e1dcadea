#pragma once

#include <functional>
#include <string>
#include <vector>

// The folders of a Path value in order, as the command prompt reads them: split at ';',
// where a ';' between double quotes does not split and the quotes themselves are dropped;
// empty entries are skipped.
std::vector<std::wstring> SplitPathList(const std::wstring& value);

// The extensions the command prompt tries, in order: those of PATHEXT, or its own default
// when the environment has no PATHEXT (pathext null) or an empty one.
std::vector<std::wstring> CommandExtensions(const std::wstring* pathext);

// The first file folder\<command><extension> that isFile confirms, trying the extensions in
// order; empty when there is none.
std::wstring FindCommandIn(const std::wstring& folder, const std::wstring& command,
                           const std::vector<std::wstring>& extensions,
                           const std::function<bool(const std::wstring&)>& isFile);
