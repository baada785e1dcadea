#include "Expansion.h"

#include "EnvironmentEntries.h"

std::wstring ExpandReferences(const std::wstring& text, const std::vector<EnvironmentEntry>& entries,
                              bool* expandedAny) {
    if (expandedAny != nullptr) *expandedAny = false;
    std::wstring result;
    size_t at = 0;
    while (at < text.size()) {
        const size_t open = text.find(L'%', at);
        if (open == std::wstring::npos) break;
        const size_t close = text.find(L'%', open + 1);
        if (close == std::wstring::npos) break;
        result.append(text, at, open - at);
        const std::wstring* value = close > open + 1 ? FindEntry(entries, text.substr(open + 1, close - open - 1)) : nullptr;
        if (value == nullptr) {
            // Not a variable: the first '%' is text, and the second may open a reference.
            result.append(text, open, close - open);
            at = close;
            continue;
        }
        result += *value;
        if (expandedAny != nullptr) *expandedAny = true;
        at = close + 1;
    }
    result.append(text, at, std::wstring::npos);
    return result;
}
