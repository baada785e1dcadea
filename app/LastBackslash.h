#pragma once

#include "Text.h"

// The 0-based index of the last "\" in path, or Text::npos when there is none. The scan
// goes by characters of code page 936: a byte of 0x80 or more starts a two-byte character
// whose second byte is never taken for a "\", even when it is 0x5C.
Text::size_type LastBackslash(const Text& path);
