// Runs every benchmark in one go and prints its figures and ratios.
#include "ClickToBoxBenchmark.h"
#include "ConfigureBenchmark.h"
#include "ListingBenchmark.h"
#include "StartupBenchmark.h"

#include <windows.h>

#include <cstdio>
#include <string>

namespace {

// The folder of this program, with its trailing backslash.
std::wstring OwnFolder() {
    std::wstring path(MAX_PATH, L'\0');
    path.resize(GetModuleFileNameW(nullptr, &path[0], MAX_PATH));
    return path.substr(0, path.find_last_of(L'\\') + 1);
}

}  // namespace

int main() {
    const std::wstring folder = OwnFolder();
    int result = RunListingBenchmark();
    std::printf("\n");
    result |= RunConfigureBenchmark();
    std::printf("\n");
    result |= RunClickToBoxBenchmark(folder + L"..\\kestrune.exe");
    std::printf("\n");
    result |= RunStartupBenchmark(folder + L"..\\kestrune.exe", folder + L"empty_window.exe");
    return result;
}
