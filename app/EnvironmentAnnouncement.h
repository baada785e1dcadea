#pragma once

#include <windows.h>

// How long each top-level window may take to answer the announcement. A window that does
// not answer in time still gets the message when its thread next looks at its queue; only
// the wait for its answer is cut short.
inline constexpr UINT kAnnouncementAnswerTimeoutMs = 200;

// Tells every top-level window that the environment variables changed (WM_SETTINGCHANGE
// with "Environment"), so the shell gives programs started from now on the new values.
// Windows whose thread has stopped answering for some seconds are passed over at once.
void BroadcastEnvironmentChange();
