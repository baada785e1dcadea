#include "WindowDpi.h"

#include "DpiScaling.h"

namespace {

// The effective DPI in GetDpiForMonitor's MONITOR_DPI_TYPE.
constexpr int kEffectiveDpi = 0;

// The screen's device context, for as long as the object lives.
class ScreenDc {
public:
    ScreenDc() : dc_(GetDC(nullptr)) {}
    ~ScreenDc() {
        if (dc_) ReleaseDC(nullptr, dc_);
    }
    ScreenDc(const ScreenDc&) = delete;
    ScreenDc& operator=(const ScreenDc&) = delete;

    HDC Get() const { return dc_; }

private:
    HDC dc_;
};

}  // namespace

DpiFunctions SystemDpiFunctions(const LoaderCalls& calls) {
    DpiFunctions functions;
    functions.dpiForWindow = SystemFunction<decltype(functions.dpiForWindow)>(L"user32.dll", "GetDpiForWindow", calls);
    functions.adjustWindowRectExForDpi =
        SystemFunction<decltype(functions.adjustWindowRectExForDpi)>(L"user32.dll", "AdjustWindowRectExForDpi", calls);
    if (!functions.dpiForWindow) {
        functions.dpiForMonitor = SystemFunction<decltype(functions.dpiForMonitor)>(L"shcore.dll", "GetDpiForMonitor", calls);
    }
    return functions;
}

int SystemDpi() {
    const ScreenDc screen;
    const int dpi = screen.Get() ? GetDeviceCaps(screen.Get(), LOGPIXELSY) : 0;
    return dpi > 0 ? dpi : kDesignDpi;
}

int WindowDpi(HWND window, const DpiFunctions& functions) {
    if (functions.dpiForWindow) {
        const UINT dpi = functions.dpiForWindow(window);
        if (dpi > 0) return static_cast<int>(dpi);
    }
    if (functions.dpiForMonitor) {
        UINT dpiX = 0, dpiY = 0;
        const HMONITOR monitor = MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST);
        if (monitor && SUCCEEDED(functions.dpiForMonitor(monitor, kEffectiveDpi, &dpiX, &dpiY)) && dpiY > 0) {
            return static_cast<int>(dpiY);
        }
    }
    return SystemDpi();
}

SIZE FrameSize(DWORD style, DWORD exStyle, int dpi, const DpiFunctions& functions) {
    RECT frame = {};
    if (functions.adjustWindowRectExForDpi &&
        functions.adjustWindowRectExForDpi(&frame, style, FALSE, exStyle, static_cast<UINT>(dpi))) {
        return {frame.right - frame.left, frame.bottom - frame.top};
    }
    frame = {};
    if (!AdjustWindowRectEx(&frame, style, FALSE, exStyle)) return {0, 0};
    const int systemDpi = SystemDpi();
    return {ScaleForDpi(frame.right - frame.left, systemDpi, dpi), ScaleForDpi(frame.bottom - frame.top, systemDpi, dpi)};
}
