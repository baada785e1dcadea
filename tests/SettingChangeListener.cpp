// Started by the end-to-end tests: a program with a hidden top-level window that counts the
// announcements of changed environment variables it hears (WM_SETTINGCHANGE with
// "Environment") and tells the count when asked with kCountQuery. Given --with-hung-window,
// it also shows a top-level window whose thread stops answering messages at once.
#include "SettingChangeListener.h"

#include <windows.h>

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

// Creates its window and then never looks at its queue again.
DWORD WINAPI HungThread(void* created) {
    CreateTopLevel(kHungClass, nullptr);
    SetEvent(created);
    Sleep(INFINITE);
    return 0;
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR commandLine, int) {
    Counter counter;
    if (CreateTopLevel(kListenerClass, &counter) == nullptr) return 1;
    if (std::strstr(commandLine, "--with-hung-window") != nullptr) {
        const HANDLE created = CreateEventW(nullptr, TRUE, FALSE, nullptr);
        CloseHandle(CreateThread(nullptr, 0, HungThread, created, 0, nullptr));
        WaitForSingleObject(created, INFINITE);
        CloseHandle(created);
    }
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
    ExitProcess(0);  // the hung thread never ends by itself
}
