#pragma once

#include "Text.h"

// Converts length UTF-16 characters to code page 936 (GBK), whatever the system's ANSI code
// page is. A character that code page 936 cannot represent becomes what Windows substitutes.
// The text ends at the first NUL character.
Text ConvertToCodePage936(const wchar_t* source, int length);
