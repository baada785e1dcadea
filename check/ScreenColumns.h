#pragma once

#include <cstddef>
#include <string>

// How many columns text takes in a console with a Chinese font: Chinese characters and
// full-width punctuation take two, everything else one.
size_t ColumnsOf(const std::wstring& text);

// text cut in the middle to at most columns columns, with "..." where it was cut, so that
// both the drive and the last folder of a long path stay visible.
std::wstring FitColumns(const std::wstring& text, size_t columns);
