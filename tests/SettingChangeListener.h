#pragma once

#include <windows.h>

// The window classes of setting_change_listener.exe, and the message that asks its
// counting window how many environment announcements it has heard.
inline constexpr wchar_t kListenerClass[] = L"KestruneSettingListener";
inline constexpr wchar_t kHungClass[] = L"KestruneHungWindow";
inline constexpr UINT kCountQuery = WM_APP + 1;
