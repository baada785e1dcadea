#pragma once

#include <string>

// Starts kestrune.exe, clicks 配置环境变量 again and again and times each click until the
// Information box is shown: with no other window in the way, with a top-level window that
// stopped answering messages just before the click, and with one that stopped answering
// more than five seconds before. Needs the shell stand-in registered as "WScript.Shell", so
// the writes are accepted and the change is announced; the three variables are put back
// afterwards. Returns 0 when every click got its box.
int RunClickToBoxBenchmark(const std::wstring& kestruneExe);
