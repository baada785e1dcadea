#pragma once

#include "ActionHost.h"
#include "AnsiText.h"

#include <string>
#include <vector>

// Stands in for the main window: an edit box's text (kept in the ANSI code page, as the
// actions set it), a scripted file dialog, and a log of everything an action asked for, in
// order.
class FakeActionHost : public ActionHost {
public:
    Text folder;
    bool acceptDialog = false;
    std::wstring chosenFile;
    std::vector<std::string> calls;
    std::vector<std::wstring> messages;

    std::wstring FolderText() override {
        calls.push_back("FolderText");
        return WideFromAnsi(folder);
    }
    void SetFolderText(const Text& text) override {
        calls.push_back("SetFolderText");
        folder = text;
    }
    void AnnounceEnvironmentChange() override { calls.push_back("AnnounceEnvironmentChange"); }
    void ShowInformation(const wchar_t* message) override {
        calls.push_back("ShowInformation");
        messages.push_back(message);
    }
    bool ShowFileDialog() override {
        calls.push_back("ShowFileDialog");
        return acceptDialog;
    }
    std::wstring ChosenFile() override {
        calls.push_back("ChosenFile");
        return chosenFile;
    }
};
