#pragma once

#include "SystemLibrary.h"

#include <windows.h>

// What the window needs to know of the display's DPI, on every Windows from 7 on. Windows 7
// and 8 have one DPI for the whole system; 8.1 gives each monitor its own; Windows 10 1607
// gives each window its own and the frame's size at any DPI. The newer functions are looked
// up at run time, and where one is missing or fails the next older way is taken.

// The functions that Windows 7 lacks; each is null where the system has none.
struct DpiFunctions {
    // user32, Windows 10 1607: the window's DPI; 0 for a handle that is no window.
    UINT(WINAPI* dpiForWindow)(HWND window) = nullptr;
    // user32, Windows 10 1607: AdjustWindowRectEx with the frame at the given DPI; FALSE on
    // failure.
    BOOL(WINAPI* adjustWindowRectExForDpi)(RECT* rect, DWORD style, BOOL menu, DWORD exStyle, UINT dpi) = nullptr;
    // shcore, Windows 8.1: a monitor's DPI of the given type (0, the effective DPI, is the
    // one to lay out by); a failed HRESULT for a bad monitor or type.
    HRESULT(WINAPI* dpiForMonitor)(HMONITOR monitor, int type, UINT* dpiX, UINT* dpiY) = nullptr;
};

// The functions of this system, through the program's loader. shcore.dll is asked only
// where user32 has no per-window DPI: Windows 8.1 and 10 before 1607 have the function there,
// 8 has the DLL without it, 7 neither.
DpiFunctions SystemDpiFunctions(const LoaderCalls& calls = {});

// The system DPI, which Windows 7 and 8 give every window and by which the stock fonts are
// made; 96 when the screen cannot be asked.
int SystemDpi();

// The DPI the window is shown at: its own (Windows 10 1607), its monitor's (8.1) or the
// system's.
int WindowDpi(HWND window, const DpiFunctions& functions);

// The frame's share of a window's outer size at dpi: borders and caption, without a menu.
// Without AdjustWindowRectExForDpi (or when it fails) Windows gives the frame at the system
// DPI only, which is scaled to dpi: exact at the system DPI, the only DPI Windows 7 and 8
// give a window, and near enough for the design at 96 DPI. Zero when neither can say.
SIZE FrameSize(DWORD style, DWORD exStyle, int dpi, const DpiFunctions& functions);
