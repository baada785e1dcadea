#pragma once

#include <windows.h>

#include <string>
#include <vector>

// The code page of what the program writes: the console's output code page, or the OEM code
// page when the program has no console, as the console tools use. A console shows its text
// in a font for that code page.
UINT ReportCodePage();

// Writes the lines to standard output, each ending in CRLF. To a console through
// WriteConsoleW, so no character is lost to the console's code page; redirected to a file or
// pipe, in ReportCodePage(). False when they could not be written.
bool WriteLines(const std::vector<std::wstring>& lines);

// Whether the program has a console of its own that closes when it ends, as after a
// double-click: it is the only process on the console, and both its input and its output
// are that console. A console shared with a command prompt, or output to a file or pipe,
// needs no wait.
bool ConsoleIsOwn(DWORD processesOnConsole, bool inputIsConsole, bool outputIsConsole);

// Whether this process has a console of its own, asked at its start, before another process
// could have attached to it.
bool StartedInOwnConsole();

// Shows the prompt and waits for a key that is not a mere modifier.
void WaitForKey(const std::wstring& prompt);
