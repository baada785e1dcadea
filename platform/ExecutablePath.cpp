#include "ExecutablePath.h"

#include "AnsiText.h"

namespace {

// Most paths fit the first buffer; none is longer than Windows' longest path.
constexpr DWORD kFirstBuffer = 256;
constexpr DWORD kLongestPath = 32768;

}  // namespace

std::wstring ReadExecutablePathUtf16(ModuleFileNameQuery query) {
    for (DWORD size = kFirstBuffer; size <= kLongestPath; size *= 2) {
        std::wstring buffer(size + 1, L'\0');
        const DWORD n = query(GetCurrentProcess(), GetModuleHandleA(nullptr), &buffer[0], size);
        if (n == 0) return {};
        // A path cut to the buffer keeps size - 1 characters and a terminator, and the answer
        // is size or size - 1 depending on the function; a path of exactly size - 1
        // characters answers the same. So only an answer with room to spare is whole.
        if (n + 1 < size) {
            buffer.resize(n);
            return buffer;
        }
    }
    return {};
}

Text ReadExecutablePath(ModuleFileNameQuery query) {
    const std::wstring path = ReadExecutablePathUtf16(query);
    return AnsiFromWide(path.c_str(), static_cast<UINT>(path.size()));
}
