#pragma once

#include "Text.h"

// The 0-based index of the last "\" in path, or Text::npos when there is none. The scan goes
// by the characters of codePage (CP_ACP: the system's ANSI code page): the trail
// byte of a double-byte character is never taken for a "\", even when it is 0x5C. In
// single-byte code pages and UTF-8 no character has a trail byte below 0x80.
Text::size_type LastBackslash(const Text& path, unsigned codePage);
