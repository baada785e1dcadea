#pragma once

#include <string>

// Starts kestrune.exe, the floor program (what its window cannot do without) and the
// empty-window program in turn, times each from CreateProcess until its first top-level
// window is visible, and prints the median and best times and their ratios; then the size of kestrune.exe and its peak working set at that point. Every wait is bounded; a
// program that does not show its window or end is killed and reported. Returns 0 when every
// start succeeded.
int RunStartupBenchmark(const std::wstring& kestruneExe, const std::wstring& floorExe,
                        const std::wstring& emptyWindowExe);
