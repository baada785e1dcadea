#pragma once

#include <windows.h>

namespace top_level_detail {

struct Search {
    DWORD processId;
    const char* windowClass;  // null: any
    const char* caption;      // null: any
    HWND found;
};

inline BOOL CALLBACK Match(HWND window, LPARAM param) {
    auto* search = reinterpret_cast<Search*>(param);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    // Checked first: reading the caption of a window of this process sends it a message,
    // which a window that stopped answering never answers.
    if (owner != search->processId || !IsWindowVisible(window)) return TRUE;
    char text[64] = {};
    if (search->windowClass != nullptr) {
        GetClassNameA(window, text, sizeof(text));
        if (lstrcmpA(text, search->windowClass) != 0) return TRUE;
    }
    if (search->caption != nullptr) {
        GetWindowTextA(window, text, sizeof(text));
        if (lstrcmpA(text, search->caption) != 0) return TRUE;
    }
    search->found = window;
    return FALSE;
}

}  // namespace top_level_detail

// A visible top-level window of the process, of the given class and caption when they are
// given; null when there is none.
inline HWND FindVisibleTopLevel(DWORD processId, const char* windowClass = nullptr, const char* caption = nullptr) {
    top_level_detail::Search search{processId, windowClass, caption, nullptr};
    EnumWindows(top_level_detail::Match, reinterpret_cast<LPARAM>(&search));
    return search.found;
}
