#include "EnvironmentStore.h"

#include "CodePage936.h"
#include "ProcessEnvironment.h"

#include <windows.h>
#include <psapi.h>
#include <shellapi.h>
#include <shlwapi.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

struct LocalFreeDeleter {
    void operator()(LPWSTR* vector) const { LocalFree(vector); }
};
using ArgumentVector = std::unique_ptr<LPWSTR[], LocalFreeDeleter>;

// Windows answers these queries in buffers of these sizes first; most answers fit.
constexpr DWORD kCurrentDirectoryBuffer = 255;
constexpr DWORD kModulePathBuffer = 256;
// A path of 32,767 UTF-16 characters takes at most twice as many bytes.
constexpr DWORD kLongestModulePath = 2 * 32768;

// A buffer of size bytes for Windows to fill, prepared as spaces with a NUL after them.
std::vector<char> QueryBuffer(DWORD size) {
    std::vector<char> buffer(size + 1, ' ');
    buffer.back() = '\0';
    return buffer;
}

Text UpToFirstNul(const std::vector<char>& buffer) {
    return Text(buffer.data(), strnlen(buffer.data(), buffer.size()));
}

// The executable's full path, whole at any length; "" when it cannot be read.
Text ReadExecutablePath() {
    // A path that does not fit is cut to the buffer, so the buffer grows until the answer
    // leaves room to spare.
    for (DWORD size = kModulePathBuffer; size <= kLongestModulePath; size *= 2) {
        std::vector<char> buffer = QueryBuffer(size);
        const DWORD n = GetModuleFileNameExA(GetCurrentProcess(), GetModuleHandleA(nullptr),
                                             buffer.data(), size);
        if (n == 0) return {};
        if (n + 1 < size) return UpToFirstNul(buffer);
    }
    return {};
}

}  // namespace

int EnvironmentStore::ReadCommandLine(TextList& args) {
    args.clear();
    int count = 0;
    const ArgumentVector vector(CommandLineToArgvW(GetCommandLineW(), &count));
    if (!vector) return 0;
    // The first element is the program's own path.
    for (int i = 1; i < count; ++i) {
        args.push_back(ConvertToCodePage936(vector[i], lstrlenW(vector[i])));
    }
    return static_cast<int>(args.size());
}

Text EnvironmentStore::ReadCurrentDirectory() {
    // A directory that does not fit leaves the buffer as it was and gives the size needed,
    // terminator included; it is asked for again with that size, in case it changed between.
    std::vector<char> buffer = QueryBuffer(kCurrentDirectoryBuffer);
    for (;;) {
        const DWORD size = static_cast<DWORD>(buffer.size() - 1);
        const DWORD n = GetCurrentDirectoryA(size, buffer.data());
        if (n == 0) return {};
        if (n < size) return UpToFirstNul(buffer);
        buffer = QueryBuffer(n);
    }
}

Text EnvironmentStore::ReadModulePath(bool fullPath) {
    const Text path = ReadExecutablePath();
    if (path.empty() || fullPath) return path;
    const char* name = PathFindFileNameA(path.c_str());
    // By characters of the code page: the second byte of a double-byte character can be '\\'.
    const char* end = name + std::strlen(name);
    if (end != name && *CharPrevA(name, end) == '\\') return {};
    return name;
}

Text EnvironmentStore::ReadCommandInterpreter() {
    return ReadProcessVariable("COMSPEC");
}
