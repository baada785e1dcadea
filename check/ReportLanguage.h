#pragma once

#include <cstdint>

enum class Language { Chinese, English };

// The language of the report: Chinese when the user's display language is Chinese, or when
// the report's code page is a Chinese one (936, 950), since consoles then have a Chinese
// font; English otherwise, as other consoles show Chinese as boxes or question marks.
// userUiLanguage is a language identifier, as GetUserDefaultUILanguage gives it; codePage
// is the one the report is written in.
Language ChooseLanguage(uint16_t userUiLanguage, uint32_t codePage);
