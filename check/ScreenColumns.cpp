#include "ScreenColumns.h"

namespace {

size_t ColumnsOfChar(wchar_t c) {
    const bool wide = (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) ||
                      (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
                      (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
                      (c >= 0xFFE0 && c <= 0xFFE6);
    return wide ? 2 : 1;
}

}  // namespace

size_t ColumnsOf(const std::wstring& text) {
    size_t columns = 0;
    for (const wchar_t c : text) columns += ColumnsOfChar(c);
    return columns;
}

std::wstring FitColumns(const std::wstring& text, size_t columns) {
    if (ColumnsOf(text) <= columns) return text;
    const std::wstring cut = L"...";
    if (columns <= cut.size()) return cut.substr(0, columns);
    const size_t room = columns - cut.size();
    // Slightly more of the end, where the folder that tells entries apart is.
    const size_t headRoom = room * 2 / 5;
    std::wstring head;
    size_t headColumns = 0;
    for (const wchar_t c : text) {
        if (headColumns + ColumnsOfChar(c) > headRoom) break;
        head += c;
        headColumns += ColumnsOfChar(c);
    }
    std::wstring tail;
    size_t tailColumns = 0;
    for (size_t i = text.size(); i > 0; --i) {
        const wchar_t c = text[i - 1];
        if (headColumns + tailColumns + ColumnsOfChar(c) > room) break;
        tail.insert(tail.begin(), c);
        tailColumns += ColumnsOfChar(c);
    }
    return head + cut + tail;
}
