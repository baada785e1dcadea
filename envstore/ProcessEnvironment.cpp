#include "ProcessEnvironment.h"

#include "AnsiText.h"

#include <windows.h>

#include <vector>

Text ReadProcessVariable(const Text& name) {
    // The wide function, converted here: Wine's GetEnvironmentVariableA ends the value after
    // as many bytes as it has characters, which cuts every value with double-byte characters.
    // A plain UTF-16 string: the process environment needs no Automation library.
    const std::wstring wideName = WideFromAnsi(name);
    // Most values fit the first buffer; a longer one is asked for again with the size
    // Windows says it needs, in case it changed in between.
    std::vector<wchar_t> buffer(256);
    for (;;) {
        const DWORD size = static_cast<DWORD>(buffer.size());
        const DWORD n = GetEnvironmentVariableW(wideName.c_str(), buffer.data(), size);
        if (n == 0) return {};
        if (n < size) return AnsiFromWide(buffer.data(), n);
        buffer.resize(n);
    }
}
