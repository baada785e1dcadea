#include "JdkFileDialog.h"

// The common dialogs are loaded at the first use of the dialog, not at start-up: importing
// them loads them and the shell libraries they pull in before the window can show. The
// loader holds them from then on, so a later use finds them loaded. Null when they cannot be
// loaded, which counts as a dialog that failed to open; the next use tries again.
JdkFileDialog::OpenFileFunction JdkFileDialog::OpenFile() {
    return SystemFunction<OpenFileFunction>(L"comdlg32.dll", "GetOpenFileNameW", {loader_});
}

bool JdkFileDialog::Show(HWND owner) {
    const OpenFileFunction getOpenFileName = OpenFile();
    if (getOpenFileName == nullptr) return false;

    // The dialog writes into a buffer of its own, so a cancelled or failed run leaves the
    // kept name untouched.
    std::wstring buffer(kFileNameRoom, L'\0');
    fileName_.copy(&buffer[0], kFileNameRoom - 1);

    OPENFILENAMEW settings = {};
    settings.lStructSize = sizeof(settings);
    settings.hwndOwner = owner;
    settings.lpstrFile = &buffer[0];
    settings.nMaxFile = kFileNameRoom;
    settings.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY;
    if (!getOpenFileName(&settings)) return false;

    fileName_ = buffer.c_str();
    return true;
}
