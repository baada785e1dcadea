#pragma once

#include "MessagePreTranslation.h"

#include <windows.h>

// GetMessageW's shape, so a test can stand in for it.
using MessageSource = BOOL(WINAPI*)(LPMSG message, HWND window, UINT first, UINT last);

// The exit code when the thread's messages cannot be read.
inline constexpr int kMessageLoopFailed = -1;

// Takes the thread's messages until WM_QUIT, lets preTranslate look at each first, and
// translates and dispatches those it leaves. Returns the code given with WM_QUIT, or
// kMessageLoopFailed when GetMessage fails (-1), which would otherwise fail again at once.
int RunMessageLoop(const MessagePreTranslation& preTranslate, MessageSource getMessage = GetMessageW);
