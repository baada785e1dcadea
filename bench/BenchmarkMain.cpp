// Runs every benchmark in one go, or only those named on the command line (listing,
// configure, click, startup, check), and prints their figures and ratios.
#include "CheckBenchmark.h"
#include "ClickToBoxBenchmark.h"
#include "ConfigureBenchmark.h"
#include "ListingBenchmark.h"
#include "StartupBenchmark.h"

#include <windows.h>

#include <cstdio>
#include <functional>
#include <string>

namespace {

// The folder of this program, with its trailing backslash.
std::wstring OwnFolder() {
    std::wstring path(MAX_PATH, L'\0');
    path.resize(GetModuleFileNameW(nullptr, &path[0], MAX_PATH));
    return path.substr(0, path.find_last_of(L'\\') + 1);
}

}  // namespace

int main(int argc, char** argv) {
    const std::wstring folder = OwnFolder();
    const std::wstring kestrune = folder + L"..\\kestrune.exe";
    auto wanted = [&](const char* part) {
        if (argc < 2) return true;
        for (int i = 1; i < argc; ++i) {
            if (std::string(argv[i]) == part) return true;
        }
        return false;
    };
    int result = 0;
    auto run = [&](const char* part, const std::function<int()>& benchmark) {
        if (!wanted(part)) return;
        result |= benchmark();
        std::printf("\n");
    };
    run("listing", RunListingBenchmark);
    run("configure", RunConfigureBenchmark);
    run("click", [&] { return RunClickToBoxBenchmark(kestrune); });
    run("startup", [&] {
        return RunStartupBenchmark(kestrune, {folder + L"floor_window.exe", folder + L"floor_window_oleaut32.exe",
                                              folder + L"empty_window.exe"});
    });
    run("check", [&] { return RunCheckBenchmark(folder + L"..\\kestrune-check.exe", folder + L"empty_console.exe"); });
    return result;
}
