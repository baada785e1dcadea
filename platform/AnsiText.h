#pragma once

#include "Bstr.h"
#include "Text.h"

#include <string>

// Texts cross the COM boundary as UTF-16, converted from and to the system ANSI code page.
Bstr BstrFromAnsi(const Text& text);

// The same as a plain UTF-16 string, for Windows calls that need no Automation string.
std::wstring WideFromAnsi(const Text& text);

// Characters that the ANSI code page cannot represent become what Windows substitutes.
// The text ends at the first NUL character.
Text AnsiFromWide(const wchar_t* text, UINT length);

// Like AnsiFromWide, but false when the result would not convert back to the same
// characters (a substituted or best-fit character), so the caller can refuse to use it.
bool ExactAnsiFromWide(const wchar_t* text, UINT length, Text& out);
bool ExactAnsiFromWide(const std::wstring& text, Text& out);
