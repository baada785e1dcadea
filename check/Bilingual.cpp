#include "Bilingual.h"

std::wstring Say(Language language, const Bilingual& text, const std::vector<std::wstring>& values) {
    const std::wstring pattern = language == Language::Chinese ? text.chinese : text.english;
    std::wstring result;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == L'{' && i + 2 < pattern.size() && pattern[i + 1] >= L'1' && pattern[i + 1] <= L'9' &&
            pattern[i + 2] == L'}') {
            const size_t index = static_cast<size_t>(pattern[i + 1] - L'1');
            if (index < values.size()) result += values[index];
            i += 2;
            continue;
        }
        result += pattern[i];
    }
    return result;
}
