#pragma once

#include "Text.h"

#include <windows.h>

// The open-file dialog with which the user picks a JDK's java.exe. It keeps the full path
// accepted last and presets it at the next use; a cancelled dialog leaves it as it was.
class JdkFileDialog {
public:
    // Shows the dialog modally over owner; true when the user accepted an existing file.
    bool Show(HWND owner);
    // The full path accepted last; empty before the first acceptance.
    Text FileName() const { return fileName_; }

private:
    // Room for the file name with its terminating NUL.
    static constexpr DWORD kFileNameRoom = 260;
    Text fileName_;
};
