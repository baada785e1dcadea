#include "ScreenColumns.h"

#include <vector>

namespace {

bool IsHighSurrogate(wchar_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}

bool IsLowSurrogate(wchar_t c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}

size_t ColumnsOfChar(wchar_t c) {
    const bool wide = (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) ||
                      (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
                      (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
                      (c >= 0xFFE0 && c <= 0xFFE6);
    return wide ? 2 : 1;
}

// One character on the screen: a UTF-16 unit, or a surrogate pair, which is never cut apart.
struct Glyph {
    size_t start;
    size_t length;
    size_t columns;
};

std::vector<Glyph> Glyphs(const std::wstring& text) {
    std::vector<Glyph> glyphs;
    for (size_t i = 0; i < text.size();) {
        if (IsHighSurrogate(text[i]) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            glyphs.push_back({i, 2, 2});
            i += 2;
        } else {
            glyphs.push_back({i, 1, ColumnsOfChar(text[i])});
            ++i;
        }
    }
    return glyphs;
}

}  // namespace

size_t ColumnsOf(const std::wstring& text) {
    size_t columns = 0;
    for (const Glyph& glyph : Glyphs(text)) columns += glyph.columns;
    return columns;
}

std::wstring FitColumns(const std::wstring& text, size_t columns) {
    if (ColumnsOf(text) <= columns) return text;
    const std::wstring cut = L"...";
    if (columns <= cut.size()) return cut.substr(0, columns);
    const size_t room = columns - cut.size();
    // Slightly more of the end, where the folder that tells entries apart is.
    const size_t headRoom = room * 2 / 5;
    const std::vector<Glyph> glyphs = Glyphs(text);
    size_t headGlyphs = 0;
    size_t used = 0;
    while (headGlyphs < glyphs.size() && used + glyphs[headGlyphs].columns <= headRoom) {
        used += glyphs[headGlyphs++].columns;
    }
    size_t tailStart = glyphs.size();
    while (tailStart > headGlyphs && used + glyphs[tailStart - 1].columns <= room) {
        used += glyphs[--tailStart].columns;
    }
    const size_t headEnd = headGlyphs == 0 ? 0 : glyphs[headGlyphs - 1].start + glyphs[headGlyphs - 1].length;
    const size_t tailBegin = tailStart == glyphs.size() ? text.size() : glyphs[tailStart].start;
    return text.substr(0, headEnd) + cut + text.substr(tailBegin);
}
