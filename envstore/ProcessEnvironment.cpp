#include "ProcessEnvironment.h"

#include <windows.h>

#include <vector>

Text ReadProcessVariable(const Text& name) {
    // Most values fit the first buffer; a longer one is asked for again with the size
    // Windows says it needs, in case it changed in between.
    std::vector<char> buffer(256);
    for (;;) {
        const DWORD size = static_cast<DWORD>(buffer.size());
        const DWORD n = GetEnvironmentVariableA(name.c_str(), buffer.data(), size);
        if (n == 0) return {};
        if (n < size) return Text(buffer.data(), n);
        buffer.resize(n);
    }
}
