#pragma once

#include "Text.h"

#include <string>

// What the two button actions need from the main window, which owns the edit box and the
// file dialog. Tests hand the actions a fake host.
class ActionHost {
public:
    virtual ~ActionHost() = default;

    // The edit box's text, exactly as it is now, in UTF-16: the box holds any character.
    virtual std::wstring FolderText() = 0;
    // Replaces the edit box's whole text.
    virtual void SetFolderText(const Text& folder) = 0;
    // Tells the other programs that the environment variables changed.
    virtual void AnnounceEnvironmentChange() = 0;
    // Shows a modal Information box and returns when the user has closed it.
    virtual void ShowInformation(const wchar_t* message) = 0;
    // Shows the open-file dialog; true when the user accepted a file.
    virtual bool ShowFileDialog() = 0;
    // The full path the dialog accepted last, in UTF-16.
    virtual std::wstring ChosenFile() = 0;
};
