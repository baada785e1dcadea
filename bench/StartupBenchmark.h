#pragma once

#include <string>

// The programs whose start-up is compared with kestrune.exe.
struct StartupFloors {
    std::wstring floor;             // what the window cannot do without
    std::wstring floorOleaut32;     // the same, importing OLE Automation as well
    std::wstring emptyWindow;       // one empty window
};

// Starts kestrune.exe and the programs of floors in turn, times each from CreateProcess until
// its first top-level window is visible, and prints the median and best times, the ratios of
// kestrune.exe to each, and the spread of those ratios over the runs taken side by side; then
// the size of kestrune.exe and its peak working set at that point. Every wait is bounded; a
// program that does not show its window or end is killed and reported. Returns 0 when every
// start succeeded.
int RunStartupBenchmark(const std::wstring& kestruneExe, const StartupFloors& floors);
