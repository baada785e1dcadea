#include "InformationBox.h"

#include <windows.h>

void ShowInformationBox(const wchar_t* message) {
    MessageBoxW(nullptr, message, L"信息：", MB_OK | MB_ICONINFORMATION | MB_TASKMODAL);
}
