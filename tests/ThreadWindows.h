#pragma once

#include "Text.h"

#include <windows.h>

// Finding the dialogs and message boxes that one thread of this test's own process shows,
// from another thread of the process.

namespace thread_windows {

struct Search {
    DWORD thread;
    const char* windowClass;
    const char* text;  // null: any
    int id;            // -1: any
    HWND found;
};

inline Text ClassOf(HWND window) {
    char name[64] = {};
    GetClassNameA(window, name, sizeof(name));
    return name;
}

inline Text TextOf(HWND window) {
    Text text(static_cast<size_t>(GetWindowTextLengthA(window)) + 1, '\0');
    text.resize(static_cast<size_t>(GetWindowTextA(window, &text[0], static_cast<int>(text.size()))));
    return text;
}

inline BOOL CALLBACK Match(HWND window, LPARAM param) {
    auto* search = reinterpret_cast<Search*>(param);
    if (search->thread != 0 && GetWindowThreadProcessId(window, nullptr) != search->thread) return TRUE;
    if (ClassOf(window) != search->windowClass) return TRUE;
    if (search->text != nullptr && TextOf(window) != search->text) return TRUE;
    if (search->id != -1 && GetDlgCtrlID(window) != search->id) return TRUE;
    search->found = window;
    return FALSE;
}

}  // namespace thread_windows

// A visible dialog box ("#32770") of thread with the given caption (any when null); waits
// up to ten seconds, null when none comes.
inline HWND WaitForThreadDialog(DWORD thread, const char* caption = nullptr) {
    thread_windows::Search search{thread, "#32770", caption, -1, nullptr};
    for (int i = 0; i < 200; ++i) {
        search.found = nullptr;
        EnumWindows(thread_windows::Match, reinterpret_cast<LPARAM>(&search));
        if (search.found != nullptr && IsWindowVisible(search.found)) return search.found;
        Sleep(50);
    }
    return nullptr;
}

// A descendant of root of the given class and control id (any id when -1).
inline HWND FindDescendant(HWND root, const char* windowClass, int id = -1) {
    thread_windows::Search search{0, windowClass, nullptr, id, nullptr};
    EnumChildWindows(root, thread_windows::Match, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// The message of a message box: the text of its Static child that has text.
inline Text MessageOf(HWND box) {
    Text message;
    for (HWND child = GetWindow(box, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        if (thread_windows::ClassOf(child) == "Static" && GetWindowTextLengthA(child) > 0) {
            message = thread_windows::TextOf(child);
        }
    }
    return message;
}
