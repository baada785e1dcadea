#include "JdkFileDialog.h"

#include <commdlg.h>

bool JdkFileDialog::Show(HWND owner) {
    // The dialog writes into a buffer of its own, so a cancelled or failed run leaves the
    // kept name untouched.
    char buffer[kFileNameRoom] = {};
    fileName_.copy(buffer, kFileNameRoom - 1);

    OPENFILENAMEA settings = {};
    settings.lStructSize = sizeof(settings);
    settings.hwndOwner = owner;
    settings.lpstrFile = buffer;
    settings.nMaxFile = kFileNameRoom;
    settings.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY;
    if (!GetOpenFileNameA(&settings)) return false;

    fileName_ = buffer;
    return true;
}
