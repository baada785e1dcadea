#pragma once

#include <string>

// Runs kestrune-check.exe and the empty console program 25 times each, in turn, as a script
// would (output to NUL, no console window), and times each from CreateProcess until it has
// ended. The machine-wide Java_Home names a small fake JDK for the time of the runs, with
// its bin folder at the end of Path, so the check walks the whole Path and finds that JDK;
// both are put back afterwards. Prints the median and best times, the check's own share and
// its exit code. Returns 0 when every run ended in time.
int RunCheckBenchmark(const std::wstring& checkExe, const std::wstring& emptyConsoleExe);
