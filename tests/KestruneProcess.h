#pragma once

#include "Text.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <string>

// Drives the real program from outside: starts build\kestrune.exe, finds its windows and
// sends it keys. Every wait is bounded; a program still running when the object goes away
// is killed and the test fails, so a hung window never hangs the test run.
class KestruneProcess {
public:
    KestruneProcess() = default;
    KestruneProcess(const KestruneProcess&) = delete;
    KestruneProcess& operator=(const KestruneProcess&) = delete;
    ~KestruneProcess();

    // Starts the program in currentDirectory (the test's own when empty) and waits for its
    // main window to be shown and to hold the focus.
    testing::AssertionResult Start(const Text& currentDirectory = Text());

    HWND Window() const { return window_; }
    HANDLE Process() const { return process_.hProcess; }
    HWND Control(const char* windowClass, const char* text) const;
    HWND FolderEdit() const { return Control("Edit", nullptr); }
    HWND ConfigureButton() const { return Control("Button", "配置环境变量"); }
    HWND OpenDirButton() const { return Control("Button", "打开目录"); }

    // The control that holds the keyboard focus in the program's UI thread.
    HWND Focus() const;
    // Waits until the focus is on control.
    testing::AssertionResult WaitForFocus(HWND control) const;

    // A visible dialog box ("#32770") of the program with the given caption, or any caption
    // but the Information box's when caption is null; null when none comes in time.
    HWND WaitForDialog(const char* caption) const;
    HWND WaitForInformationBox() const { return WaitForDialog("信息："); }
    HWND WaitForFileDialog() const { return WaitForDialog(nullptr); }
    // Clicks 打开目录, closes the hint it shows and gives the file dialog that follows; null
    // when the hint or the dialog does not come.
    HWND OpenFileDialog() const;
    // True when, a little while after the last input, no dialog of the program is shown.
    bool NoDialogAppears() const;

    // Waits for the program to end and gives its exit code.
    testing::AssertionResult WaitForExit(DWORD& exitCode);

    // Brings the main window to the foreground, so keys sent with SendInput reach it.
    testing::AssertionResult Activate() const;

private:
    PROCESS_INFORMATION process_ = {};
    HWND window_ = nullptr;
};

// Polls condition until it holds or timeoutMs has passed.
bool WaitUntil(const std::function<bool()>& condition, DWORD timeoutMs = 10000);

// A window's text, read as UTF-16 whatever the system's code page.
std::wstring WideText(HWND window);
// The same in code page 936, the code page of the tests' literals.
Text WindowText(HWND window);
Text ClassName(HWND window);
// The message of a message box: the text of its one Static child that has text.
std::wstring MessageBoxWideText(HWND box);
// The same in code page 936.
Text MessageBoxText(HWND box);
// Presses OK in a message box and waits until it is gone.
testing::AssertionResult CloseMessageBox(HWND box);

// A descendant of root of the given class and control id.
HWND FindDescendant(HWND root, const char* windowClass, int id);
// A visible dialog box ("#32770") shown by a thread of this process, with the given caption
// (any when null); null when none comes in time.
HWND WaitForThreadDialog(DWORD thread, const char* caption = nullptr);

// Presses and releases a key through the system's input queue, with Shift held if asked.
void PressKey(WORD key, bool shift = false);

// Full path of a file beside this test program's folder, e.g. "..\kestrune.exe".
Text PathBesideTests(const char* relative);
