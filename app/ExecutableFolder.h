#pragma once

#include <string>

// The folder that holds the file of modulePath: the path cut before its last "\". A file
// in a drive's root keeps the "\", since "C:" alone would name the drive's current folder
// rather than its root. Empty when the path holds no "\".
std::wstring ExecutableFolder(const std::wstring& modulePath);
