#pragma once

#include "ReportLanguage.h"

#include <string>
#include <vector>

// One text of the report in both languages, side by side, so that neither is changed without
// the other. {1} to {9} stand for the values given with it: numbers, paths, names.
struct Bilingual {
    const wchar_t* chinese;
    const wchar_t* english;
};

// The text in the language, each {n} replaced by the n-th value. Values are put in as they
// are: a {n} inside a value (a folder may be named so) stays.
std::wstring Say(Language language, const Bilingual& text, const std::vector<std::wstring>& values = {});
