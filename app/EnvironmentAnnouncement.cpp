#include "EnvironmentAnnouncement.h"

void BroadcastEnvironmentChange() {
    DWORD_PTR ignored = 0;
    SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"Environment"),
                        SMTO_ABORTIFHUNG, kAnnouncementAnswerTimeoutMs, &ignored);
}
