// Started by the end-to-end tests: a program with a hidden top-level window that counts the
// announcements of changed environment variables it hears (WM_SETTINGCHANGE with
// "Environment") and tells the count when asked with kCountQuery. Given --with-hung-windows N,
// it also shows N top-level windows of one thread that stops answering messages at once.
#include "SettingChangeListener.h"

#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <string_view>

namespace {

struct Counter {
    LONG environment = 0;
};

LRESULT CALLBACK CountingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        SetWindowLongPtrW(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams));
    }
    auto* counter = reinterpret_cast<Counter*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    switch (message) {
    case WM_SETTINGCHANGE:
        if (counter && lParam && std::wcscmp(reinterpret_cast<const wchar_t*>(lParam), L"Environment") == 0) {
            ++counter->environment;
        }
        return 0;
    case kCountQuery:
        return counter ? counter->environment : -1;
    case WM_CLOSE:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

HWND CreateTopLevel(const wchar_t* windowClass, void* param) {
    WNDCLASSW registered = {};
    registered.lpfnWndProc = windowClass == std::wstring_view(kListenerClass) ? CountingProc : DefWindowProcW;
    registered.hInstance = GetModuleHandleW(nullptr);
    registered.lpszClassName = windowClass;
    RegisterClassW(&registered);
    return CreateWindowExW(0, windowClass, windowClass, WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr,
                           GetModuleHandleW(nullptr), param);
}

struct HungWindows {
    int count;
    HANDLE created;
};

// Creates its windows and then never looks at its queue again.
DWORD WINAPI HungThread(void* param) {
    const auto* windows = static_cast<const HungWindows*>(param);
    for (int i = 0; i < windows->count; ++i) CreateTopLevel(kHungClass, nullptr);
    SetEvent(windows->created);
    Sleep(INFINITE);
    return 0;
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR commandLine, int) {
    Counter counter;
    if (CreateTopLevel(kListenerClass, &counter) == nullptr) return 1;
    constexpr char kHungOption[] = "--with-hung-windows ";
    if (const char* option = std::strstr(commandLine, kHungOption)) {
        HungWindows windows = {std::atoi(option + sizeof(kHungOption) - 1), CreateEventW(nullptr, TRUE, FALSE, nullptr)};
        CloseHandle(CreateThread(nullptr, 0, HungThread, &windows, 0, nullptr));
        WaitForSingleObject(windows.created, INFINITE);
        CloseHandle(windows.created);
    }
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
    ExitProcess(0);  // the hung thread never ends by itself
}
