// The floor for the program's start-up: what its window cannot do without. It initialises
// OLE, carries the common-controls manifest, and shows a window of the same size and frame
// with the same five controls in the default GUI font (the labels as plain static
// controls), then runs its message loop until the window is closed. Built a second time with
// FLOOR_IMPORTS_OLE_AUTOMATION, it also imports OLE Automation (oleaut32), so the cost of that
// import can be set against the run-to-run spread.
#include <ole2.h>
#include <windows.h>

namespace {

LRESULT CALLBACK FloorWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

struct Control {
    const char* windowClass;
    const char* text;
    DWORD style;
    DWORD exStyle;
    int left, top, width, height;
};

constexpr Control kControls[] = {
    {"Static", "注意：请用管理员权限运行！！", SS_CENTER, 0, 64, 152, 248, 24},
    {"Button", "打开目录", WS_TABSTOP | BS_PUSHBUTTON | BS_MULTILINE, 0, 80, 104, 88, 40},
    {"Static", "jdk目录：", SS_LEFT, 0, 16, 40, 56, 32},
    {"Button", "配置环境变量", WS_TABSTOP | BS_PUSHBUTTON | BS_MULTILINE, 0, 224, 104, 88, 40},
    {"Edit", "", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, 72, 40, 272, 32},
};

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
#ifdef FLOOR_IMPORTS_OLE_AUTOMATION
    // The linker keeps an import only for a function the program calls; freeing no string
    // does nothing.
    SysFreeString(nullptr);
#endif
    if (FAILED(OleInitialize(nullptr))) return -1;
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = FloorWindowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = "FloorWindow";
    if (!RegisterClassA(&windowClass)) return -1;
    const HWND window = CreateWindowExA(0, "FloorWindow", "Floor", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX,
                                        (GetSystemMetrics(SM_CXSCREEN) - 380) / 2,
                                        (GetSystemMetrics(SM_CYSCREEN) - 216) / 2, 380, 216, nullptr, nullptr,
                                        instance, nullptr);
    if (window == nullptr) return -1;
    const auto font = reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT));
    for (const Control& c : kControls) {
        const HWND control = CreateWindowExA(c.exStyle, c.windowClass, c.text, WS_CHILD | WS_VISIBLE | c.style, c.left,
                                             c.top, c.width, c.height, window, nullptr, instance, nullptr);
        SendMessageA(control, WM_SETFONT, font, FALSE);
    }
    ShowWindow(window, SW_SHOWNORMAL);
    UpdateWindow(window);
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    OleUninitialize();
    return 0;
}
