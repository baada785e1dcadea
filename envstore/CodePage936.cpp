/*
 * Converts UTF-16 to code page 936 in two passes: one asks Windows for the byte size, the other
 * fills a buffer of exactly that size.
 */
#include "CodePage936.h"

#include <windows.h>

#include <cstring>

namespace {
constexpr UINT kCodePage936 = 936;
}

Text ConvertToCodePage936(const wchar_t* source, int length) {
    if (source == nullptr || length <= 0) return {};
    const int size = WideCharToMultiByte(kCodePage936, WC_COMPOSITECHECK, source, length, nullptr, 0,
                                         nullptr, nullptr);
    if (size <= 0) return {};
    Text result(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(kCodePage936, WC_COMPOSITECHECK, source, length, &result[0], size, nullptr,
                        nullptr);
    // An embedded NUL ends the result: L"ab\0c" yields "ab".
    result.resize(std::strlen(result.c_str()));
    return result;
}
