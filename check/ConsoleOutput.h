#pragma once

#include <windows.h>

#include <string>
#include <vector>

// Writes the lines to standard output, each ending in CRLF. To a console through
// WriteConsoleW, so they read right whatever the console's code page; redirected to a file
// or pipe, in the code page the console tools use there: the console's output code page, or
// the OEM code page when the program has no console. False when they could not be written.
bool WriteLines(const std::vector<std::wstring>& lines);

// Whether the program has a console of its own that closes when it ends, as after a
// double-click: it is the only process on the console, and both its input and its output
// are that console. A console shared with a command prompt, or output to a file or pipe,
// needs no wait.
bool ConsoleIsOwn(DWORD processesOnConsole, bool inputIsConsole, bool outputIsConsole);

// Whether this process has a console of its own, asked at its start, before another process
// could have attached to it.
bool StartedInOwnConsole();

// Shows 按任意键关闭 and waits for a key that is not a mere modifier.
void WaitForKey();
