#include "EnvironmentStore.h"

#include "AnsiText.h"
#include "CodePage936.h"
#include "ExecutablePath.h"
#include "ProcessEnvironment.h"
#include "SystemLibrary.h"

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

// Windows answers the current directory in a buffer of this size first; most answers fit.
constexpr DWORD kCurrentDirectoryBuffer = 255;

}  // namespace

int EnvironmentStore::ReadCommandLine(TextList& args) {
    args.clear();
    const auto split = SystemFunction<decltype(&CommandLineToArgvW)>(L"shell32.dll", "CommandLineToArgvW");
    if (split == nullptr) return 0;
    int count = 0;
    const ArgumentVector vector(split(GetCommandLineW(), &count));
    if (!vector) return 0;
    // The first element is the program's own path.
    for (int i = 1; i < count; ++i) {
        args.push_back(ConvertToCodePage936(vector[i], lstrlenW(vector[i])));
    }
    return static_cast<int>(args.size());
}

Text EnvironmentStore::ReadCurrentDirectory() {
    // Read in UTF-16 and converted once, as the executable's path is: the size Windows asks
    // for is then plainly in characters. A directory that does not fit leaves the buffer as
    // it was and gives the size needed, terminator included; it is asked for again with that
    // size, in case it changed in between.
    std::vector<wchar_t> buffer(kCurrentDirectoryBuffer);
    for (;;) {
        const DWORD size = static_cast<DWORD>(buffer.size());
        const DWORD n = GetCurrentDirectoryW(size, buffer.data());
        if (n == 0) return {};
        if (n < size) return AnsiFromWide(buffer.data(), n);
        buffer.resize(n);
    }
}

Text EnvironmentStore::ReadModulePath(bool fullPath) {
    const Text path = ReadExecutablePath(GetModuleFileNameExW);
    if (path.empty() || fullPath) return path;
    const auto fileNameOf = SystemFunction<decltype(&PathFindFileNameA)>(L"shlwapi.dll", "PathFindFileNameA");
    if (fileNameOf == nullptr) return {};
    const char* name = fileNameOf(path.c_str());
    // By characters of the code page: the second byte of a double-byte character can be '\\'.
    const char* end = name + std::strlen(name);
    if (end != name && *CharPrevA(name, end) == '\\') return {};
    return name;
}

Text EnvironmentStore::ReadCommandInterpreter() {
    return ReadProcessVariable("COMSPEC");
}
