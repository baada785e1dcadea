#pragma once

#include <string>
#include <vector>

// A byte string in the system's ANSI code page. An absent text and "" are the same value;
// equality is byte for byte.
using Text = std::string;

// An ordered list of texts owned by the caller.
using TextList = std::vector<Text>;
