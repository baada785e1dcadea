#pragma once

#include <string>

// Windows compares variable names and file paths without regard to letter case. Only ASCII
// letters are folded here: Chinese characters have no case, and folder names with other
// cased letters in a JDK's path are rare enough to be compared exactly.
bool SameName(const std::wstring& a, const std::wstring& b);

// Two folder or file paths as the same place: letter case and trailing backslashes aside
// ("C:\jdk\" is "C:\jdk", but "C:\" stays a root).
bool SamePath(const std::wstring& a, const std::wstring& b);

// folder + "\" + name, without doubling a backslash the folder already ends in.
std::wstring JoinPath(const std::wstring& folder, const std::wstring& name);
