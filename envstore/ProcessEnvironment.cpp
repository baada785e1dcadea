#include "ProcessEnvironment.h"

#include "AnsiText.h"

#include <windows.h>

#include <vector>

Text ReadProcessVariable(const Text& name) {
    // Read as UTF-16 and converted here: for a value that does not fit, Wine's
    // GetEnvironmentVariableA reports the size in UTF-16 characters, too small for a value
    // with double-byte characters, and then hands back the value cut short.
    const Bstr wideName = BstrFromAnsi(name);
    // Most values fit the first buffer; a longer one is asked for again with the size
    // Windows says it needs, in case it changed in between.
    std::vector<wchar_t> buffer(256);
    for (;;) {
        const DWORD size = static_cast<DWORD>(buffer.size());
        const DWORD n = GetEnvironmentVariableW(wideName.Get(), buffer.data(), size);
        if (n == 0) return {};
        if (n < size) return AnsiFromWide(buffer.data(), n);
        buffer.resize(n);
    }
}
