#pragma once

#include <string>
#include <vector>

// The rows of the console this process is attached to, from the top to the cursor's row,
// trailing spaces cut; empty when there is no console to read.
std::vector<std::wstring> ConsoleScreenRows();
