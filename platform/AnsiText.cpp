/*
 * Converts between the ANSI code page and UTF-16. Each direction first asks Windows for the output
 * size and then converts into a buffer of that size; the exact check converts the result back and
 * compares it with the source.
 */
#include "AnsiText.h"

#include <windows.h>

#include <cstring>
#include <cwchar>

std::wstring WideFromAnsi(const Text& text) {
    const int length = static_cast<int>(text.size());
    const int needed = MultiByteToWideChar(CP_ACP, 0, text.data(), length, nullptr, 0);
    // Empty input or a failed conversion yields an empty string rather than an error.
    if (needed <= 0) return {};
    std::wstring result(static_cast<size_t>(needed), L'\0');
    MultiByteToWideChar(CP_ACP, 0, text.data(), length, &result[0], needed);
    return result;
}

Bstr BstrFromAnsi(const Text& text) {
    const std::wstring wide = WideFromAnsi(text);
    return Bstr(wide.c_str(), static_cast<UINT>(wide.size()));
}

Text AnsiFromWide(const wchar_t* text, UINT length) {
    if (text == nullptr || length == 0) return {};
    const int wideLength = static_cast<int>(length);
    const int needed = WideCharToMultiByte(CP_ACP, 0, text, wideLength, nullptr, 0, nullptr, nullptr);
    if (needed <= 0) return {};
    Text result(static_cast<size_t>(needed), '\0');
    WideCharToMultiByte(CP_ACP, 0, text, wideLength, &result[0], needed, nullptr, nullptr);
    result.resize(std::strlen(result.c_str()));
    return result;
}

bool ExactAnsiFromWide(const wchar_t* text, UINT length, Text& out) {
    out = AnsiFromWide(text, length);
    const Bstr back = BstrFromAnsi(out);
    // The source is measured only up to its first NUL, where AnsiFromWide also stopped; for
    // example, L"a\0b" with length 3 compares one character.
    const UINT sourceLength = length == 0 ? 0 : static_cast<UINT>(wcsnlen(text, length));
    return back.Length() == sourceLength &&
           std::wmemcmp(back.Get(), text, sourceLength) == 0;
}

bool ExactAnsiFromWide(const std::wstring& text, Text& out) {
    return ExactAnsiFromWide(text.c_str(), static_cast<UINT>(text.size()), out);
}
