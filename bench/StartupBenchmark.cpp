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

// One program's time over another's, run by run: each pair was started one right after the
// other, so the spread shows how far the machine's other work moves a single ratio.
struct PairRatios {
    double lowest;
    double highest;
};

PairRatios RatiosOfPairs(const std::vector<double>& first, const std::vector<double>& second) {
    PairRatios spread = {first[0] / second[0], first[0] / second[0]};
    for (size_t i = 1; i < first.size(); ++i) {
        const double ratio = first[i] / second[i];
        spread.lowest = std::min(spread.lowest, ratio);
        spread.highest = std::max(spread.highest, ratio);
    }
    return spread;
}

void PrintTimes(const char* program, const std::vector<double>& times) {
    std::printf("  %-44s %8.1f ms %8.1f ms\n", program, Median(times) * 1e3, Best(times) * 1e3);
}

void PrintRatios(const char* comparison, const std::vector<double>& first, const std::vector<double>& second) {
    const PairRatios pairs = RatiosOfPairs(first, second);
    std::printf("  %-44s %8.2f    %8.2f    %5.2f to %5.2f\n", comparison, Median(first) / Median(second),
                Best(first) / Best(second), pairs.lowest, pairs.highest);
}

}  // namespace

int RunStartupBenchmark(const std::wstring& kestruneExe, const StartupFloors& floors) {
    constexpr int kRuns = 25;
    struct Program {
        const std::wstring& exe;
        std::vector<double> times;
    };
    Program kestrune{kestruneExe, {}};
    Program floor{floors.floor, {}};
    Program floorOleaut32{floors.floorOleaut32, {}};
    Program empty{floors.emptyWindow, {}};
    SIZE_T peakWorkingSet = 0;
    // Alternating the programs spreads any drift of the machine over all of them.
    for (int run = 0; run < kRuns; ++run) {
        for (Program* program : {&kestrune, &floor, &floorOleaut32, &empty}) {
            Launch launch;
            if (!LaunchOnce(program->exe, launch)) return 1;
            program->times.push_back(launch.secondsToWindow);
            if (program == &kestrune) peakWorkingSet = std::max(peakWorkingSet, launch.peakWorkingSet);
        }
    }
    std::printf("start-up until the window is visible, %d runs each:        median      best\n", kRuns);
    PrintTimes("kestrune.exe", kestrune.times);
    PrintTimes("floor: OLE, manifest, the five controls", floor.times);
    PrintTimes("floor importing oleaut32", floorOleaut32.times);
    PrintTimes("empty-window program", empty.times);
    std::printf("  ratios                                           median      best  pairs\n");
    PrintRatios("kestrune / floor (target <= 1.05)", kestrune.times, floor.times);
    PrintRatios("kestrune / floor importing oleaut32", kestrune.times, floorOleaut32.times);
    PrintRatios("kestrune / empty window", kestrune.times, empty.times);
    PrintRatios("floor importing oleaut32 / floor", floorOleaut32.times, floor.times);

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
