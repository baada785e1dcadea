#pragma once

#include "SystemLibrary.h"
#include "Text.h"

#include <windows.h>

#include <commdlg.h>

// The open-file dialog with which the user picks a JDK's java.exe. It keeps the full path
// accepted last and presets it at the next use; a cancelled dialog leaves it as it was.
class JdkFileDialog {
public:
    // The common dialogs are loaded through loader at the first use of the dialog.
    explicit JdkFileDialog(LibraryLoader loader = LoadLibraryExW) : loader_(loader) {}

    // Shows the dialog modally over owner; true when the user accepted an existing file.
    bool Show(HWND owner);
    // The full path accepted last; empty before the first acceptance.
    Text FileName() const { return fileName_; }

private:
    using OpenFileFunction = BOOL(WINAPI*)(LPOPENFILENAMEA);

    // Room for the file name with its terminating NUL.
    static constexpr DWORD kFileNameRoom = 260;

    OpenFileFunction OpenFile();

    LibraryLoader loader_;
    Text fileName_;
};
