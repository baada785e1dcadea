#include "StartupBenchmark.h"

#include "Statistics.h"
#include "Stopwatch.h"
#include "TopLevelWindows.h"

#include <windows.h>
#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr double kWindowTimeoutSeconds = 30;
constexpr DWORD kExitTimeoutMs = 10000;

struct Launch {
    double secondsToWindow = 0;
    SIZE_T peakWorkingSet = 0;
};

// Owns the handles of a started program; one still running when it goes is killed.
class StartedProgram {
public:
    StartedProgram() = default;
    StartedProgram(const StartedProgram&) = delete;
    StartedProgram& operator=(const StartedProgram&) = delete;
    ~StartedProgram() {
        if (info.hProcess == nullptr) return;
        if (WaitForSingleObject(info.hProcess, 0) == WAIT_TIMEOUT) {
            TerminateProcess(info.hProcess, 1);
            WaitForSingleObject(info.hProcess, kExitTimeoutMs);
        }
        CloseHandle(info.hThread);
        CloseHandle(info.hProcess);
    }

    PROCESS_INFORMATION info = {};
};

// Starts the program, waits for its window, notes the time and the peak working set, then
// closes the window and waits for the program to end.
bool LaunchOnce(const std::wstring& exe, Launch& launch) {
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    std::wstring commandLine = L"\"" + exe + L"\"";
    StartedProgram program;
    const Stopwatch stopwatch;
    if (!CreateProcessW(exe.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &program.info)) {
        std::printf("  cannot start %ls: error %lu\n", exe.c_str(), GetLastError());
        return false;
    }
    HWND window = nullptr;
    for (;;) {
        if (stopwatch.Seconds() > kWindowTimeoutSeconds) {
            std::printf("  %ls showed no window in %.0f s and was killed\n", exe.c_str(), kWindowTimeoutSeconds);
            return false;
        }
        window = FindVisibleTopLevel(program.info.dwProcessId);
        if (window != nullptr) break;
        if (WaitForSingleObject(program.info.hProcess, 1) == WAIT_OBJECT_0) {
            std::printf("  %ls ended without showing a window\n", exe.c_str());
            return false;
        }
    }
    launch.secondsToWindow = stopwatch.Seconds();

    PROCESS_MEMORY_COUNTERS memory = {};
    memory.cb = sizeof(memory);
    if (GetProcessMemoryInfo(program.info.hProcess, &memory, sizeof(memory))) {
        launch.peakWorkingSet = memory.PeakWorkingSetSize;
    }
    PostMessageW(window, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(program.info.hProcess, kExitTimeoutMs) != WAIT_OBJECT_0) {
        std::printf("  %ls did not end after WM_CLOSE and was killed\n", exe.c_str());
        return false;
    }
    return true;
}

}  // namespace

int RunStartupBenchmark(const std::wstring& kestruneExe, const std::wstring& floorExe,
                        const std::wstring& emptyWindowExe) {
    constexpr int kRuns = 25;
    std::vector<double> kestrune;
    std::vector<double> floor;
    std::vector<double> empty;
    SIZE_T peakWorkingSet = 0;
    // Alternating the programs spreads any drift of the machine over all of them.
    for (int run = 0; run < kRuns; ++run) {
        Launch launch;
        if (!LaunchOnce(kestruneExe, launch)) return 1;
        kestrune.push_back(launch.secondsToWindow);
        peakWorkingSet = std::max(peakWorkingSet, launch.peakWorkingSet);
        if (!LaunchOnce(floorExe, launch)) return 1;
        floor.push_back(launch.secondsToWindow);
        if (!LaunchOnce(emptyWindowExe, launch)) return 1;
        empty.push_back(launch.secondsToWindow);
    }
    std::printf("start-up until the window is visible, %d runs each:    median      best\n", kRuns);
    std::printf("  kestrune.exe                             %8.1f ms %8.1f ms\n", Median(kestrune) * 1e3,
                Best(kestrune) * 1e3);
    std::printf("  floor: OLE, manifest, the five controls  %8.1f ms %8.1f ms\n", Median(floor) * 1e3,
                Best(floor) * 1e3);
    std::printf("  empty-window program                     %8.1f ms %8.1f ms\n", Median(empty) * 1e3,
                Best(empty) * 1e3);
    std::printf("  kestrune / floor (target <= 1.05)        %8.2f    %8.2f\n", Median(kestrune) / Median(floor),
                Best(kestrune) / Best(floor));
    std::printf("  kestrune / empty                         %8.2f    %8.2f\n", Median(kestrune) / Median(empty),
                Best(kestrune) / Best(empty));

    WIN32_FILE_ATTRIBUTE_DATA attributes = {};
    if (!GetFileAttributesExW(kestruneExe.c_str(), GetFileExInfoStandard, &attributes)) {
        std::printf("  cannot read the size of %ls\n", kestruneExe.c_str());
        return 1;
    }
    const double size = static_cast<double>(attributes.nFileSizeLow);
    std::printf("kestrune.exe size     %8.0f bytes = %.2f of 1 MB (target < 1.00)\n", size, size / (1024.0 * 1024.0));
    std::printf("kestrune.exe peak working set at its window %8.1f MB\n",
                static_cast<double>(peakWorkingSet) / (1024.0 * 1024.0));
    return 0;
}
