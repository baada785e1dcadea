#pragma once

#include <windows.h>

// A window of the test's own thread posts WM_QUIT when it goes, and no message loop of the
// test takes it; a case that looks for its window's quit must not find one left by an
// earlier case.

// Takes every WM_QUIT waiting for this thread.
inline void DrainQuit() {
    MSG quit;
    while (PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
    }
}

inline bool QuitPending() {
    MSG quit;
    return PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE) != FALSE;
}
