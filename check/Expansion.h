#pragma once

#include "CheckFacts.h"

#include <string>
#include <vector>

// text with each %NAME% replaced by the value of NAME in entries, as Windows expands a
// REG_EXPAND_SZ value: a reference to a variable that does not exist stays as written.
// expandedAny tells whether at least one reference was replaced.
std::wstring ExpandReferences(const std::wstring& text, const std::vector<EnvironmentEntry>& entries,
                              bool* expandedAny = nullptr);
