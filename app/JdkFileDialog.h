#pragma once

#include "SystemLibrary.h"

#include <windows.h>

#include <commdlg.h>

#include <string>

// The open-file dialog with which the user picks a JDK's java.exe. It keeps the full path
// accepted last and presets it at the next use; a cancelled dialog leaves it as it was.
class JdkFileDialog {
public:
    // The common dialogs are loaded through loader at the first use of the dialog.
    explicit JdkFileDialog(LibraryLoader loader = LoadLibraryExW) : loader_(loader) {}

    // Shows the dialog modally over owner; true when the user accepted an existing file.
    bool Show(HWND owner);
    // The full path accepted last, in UTF-16; empty before the first acceptance.
    std::wstring FileName() const { return fileName_; }

private:
    using OpenFileFunction = BOOL(WINAPI*)(LPOPENFILENAMEW);

    // Room, in characters, for the longest path Windows can name, with its terminating NUL.
    static constexpr DWORD kFileNameRoom = 32768;

    OpenFileFunction OpenFile();

    LibraryLoader loader_;
    std::wstring fileName_;
};
