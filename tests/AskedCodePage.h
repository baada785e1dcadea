#pragma once

#include <windows.h>

#include <string>

// The ANSI code page a test run asks Wine for through KESTRUNE_TEST_CODE_PAGE
// (tests/CMakeLists.txt); 936 when it asks for none.
inline UINT AskedCodePage() {
    char asked[16] = {};
    const bool given = GetEnvironmentVariableA("KESTRUNE_TEST_CODE_PAGE", asked, sizeof(asked)) > 0;
    return given ? static_cast<UINT>(std::stoul(asked)) : 936u;
}
