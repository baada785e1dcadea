#include "JdkFileDialog.h"

#include <commdlg.h>

namespace {

using OpenFileFunction = BOOL(WINAPI*)(LPOPENFILENAMEA);

// The common dialogs are loaded at the first use of the dialog, not at start-up: importing
// them loads them and the shell libraries they pull in before the window can show. Null
// when they cannot be loaded, which counts as a dialog that failed to open.
OpenFileFunction LoadOpenFileFunction() {
    HMODULE dialogs = GetModuleHandleA("comdlg32.dll");
    if (dialogs == nullptr) dialogs = LoadLibraryExA("comdlg32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (dialogs == nullptr) return nullptr;
    return reinterpret_cast<OpenFileFunction>(reinterpret_cast<void*>(GetProcAddress(dialogs, "GetOpenFileNameA")));
}

}  // namespace

bool JdkFileDialog::Show(HWND owner) {
    const OpenFileFunction getOpenFileName = LoadOpenFileFunction();
    if (getOpenFileName == nullptr) return false;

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
    if (!getOpenFileName(&settings)) return false;

    fileName_ = buffer;
    return true;
}
