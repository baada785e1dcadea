#include "InformationBox.h"

#include <windows.h>

void ShowInformationBox(const Text& message) {
    MessageBoxA(nullptr, message.c_str(), "信息：", MB_OK | MB_ICONINFORMATION | MB_TASKMODAL);
}
