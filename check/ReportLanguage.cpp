#include "ReportLanguage.h"

Language ChooseLanguage(uint16_t userUiLanguage, uint32_t codePage) {
    // The primary language is the low ten bits of a language identifier; 0x04 is Chinese,
    // whatever the script or region.
    const bool chineseDisplay = (userUiLanguage & 0x3FF) == 0x04;
    const bool chineseCodePage = codePage == 936 || codePage == 950;
    return chineseDisplay || chineseCodePage ? Language::Chinese : Language::English;
}
