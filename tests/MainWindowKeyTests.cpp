// The window's keyboard behaviour, with keys going through the system's input queue of
// the running program.
#include "KestruneProcess.h"

namespace {

class MainWindowKeys : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(app.Start());
        ASSERT_TRUE(app.Activate());
        edit = app.FolderEdit();
        configure = app.ConfigureButton();
        openDir = app.OpenDirButton();
        ASSERT_TRUE(edit && configure && openDir);
    }
    void ExpectClosesWithExitCode0() {
        DWORD exitCode = 1;
        ASSERT_TRUE(app.WaitForExit(exitCode));
        EXPECT_EQ(0u, exitCode);
    }
    void Close() {
        PostMessageA(app.Window(), WM_CLOSE, 0, 0);
        ExpectClosesWithExitCode0();
    }

    KestruneProcess app;
    HWND edit = nullptr;
    HWND configure = nullptr;
    HWND openDir = nullptr;
};

TEST_F(MainWindowKeys, TabRunsEditConfigureOpenDirAndRoundAgain) {
    EXPECT_TRUE(app.WaitForFocus(edit));
    for (HWND next : {configure, openDir, edit, configure}) {
        PressKey(VK_TAB);
        EXPECT_TRUE(app.WaitForFocus(next));
    }
    EXPECT_EQ(Text(), WindowText(edit)) << "Tab is not typed into the edit box";
    Close();
}

TEST_F(MainWindowKeys, ShiftTabRunsTheOtherWay) {
    for (HWND previous : {openDir, configure, edit, openDir}) {
        PressKey(VK_TAB, true);
        EXPECT_TRUE(app.WaitForFocus(previous));
    }
    Close();
}

TEST_F(MainWindowKeys, TabPassesOverDisabledAndHiddenControls) {
    EnableWindow(configure, FALSE);
    PressKey(VK_TAB);
    EXPECT_TRUE(app.WaitForFocus(openDir));
    PressKey(VK_TAB, true);
    EXPECT_TRUE(app.WaitForFocus(edit));

    EnableWindow(configure, TRUE);
    ShowWindow(openDir, SW_HIDE);
    PressKey(VK_TAB, true);
    EXPECT_TRUE(app.WaitForFocus(configure)) << "Shift+Tab from the edit box passes over the hidden button";
    Close();
}

TEST_F(MainWindowKeys, EscClosesFromTheEditBoxHoldingText) {
    PressKey('J');
    PressKey('D');
    PressKey('K');
    ASSERT_TRUE(WaitUntil([&] { return WindowText(edit) == "jdk"; })) << WindowText(edit);
    PressKey(VK_ESCAPE);
    ExpectClosesWithExitCode0();
}

TEST_F(MainWindowKeys, EscClosesFromAButton) {
    PressKey(VK_TAB);
    ASSERT_TRUE(app.WaitForFocus(configure));
    PressKey(VK_ESCAPE);
    ExpectClosesWithExitCode0();
}

TEST_F(MainWindowKeys, EnterClicksNoButtonAndMovesNoFocus) {
    PressKey(VK_RETURN);
    EXPECT_TRUE(app.NoDialogAppears());
    EXPECT_EQ(edit, app.Focus());
    for (HWND button : {configure, openDir}) {
        PressKey(VK_TAB);
        ASSERT_TRUE(app.WaitForFocus(button));
        PressKey(VK_RETURN);
        EXPECT_TRUE(app.NoDialogAppears());
        EXPECT_EQ(button, app.Focus());
    }
    Close();
}

TEST_F(MainWindowKeys, SpaceClicksTheFocusedButton) {
    PressKey(VK_TAB);
    PressKey(VK_TAB);
    ASSERT_TRUE(app.WaitForFocus(openDir));
    PressKey(VK_SPACE);
    const HWND hint = app.WaitForInformationBox();
    ASSERT_NE(nullptr, hint) << "space did not click 打开目录";
    EXPECT_EQ(Text("请打开bin目录下的java.exe"), MessageBoxText(hint));
    ASSERT_TRUE(CloseMessageBox(hint));
    const HWND dialog = app.WaitForFileDialog();
    ASSERT_NE(nullptr, dialog);
    PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(dialog); }));
    EXPECT_TRUE(app.WaitForFocus(openDir)) << "the focus comes back to the clicked button";
    Close();
}

TEST_F(MainWindowKeys, FocusComesBackAfterAnotherWindowWasActive) {
    PressKey(VK_TAB);
    PressKey(VK_TAB);
    ASSERT_TRUE(app.WaitForFocus(openDir));

    const HWND other = CreateWindowExA(0, "Static", "another program", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                       0, 0, 200, 100, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(nullptr, other);
    SetForegroundWindow(other);
    EXPECT_TRUE(WaitUntil([&] { return GetForegroundWindow() == other; }));
    EXPECT_TRUE(WaitUntil([&] { return app.Focus() == nullptr; })) << "the window lost the focus";

    ASSERT_TRUE(app.Activate());
    EXPECT_TRUE(app.WaitForFocus(openDir));
    DestroyWindow(other);
    Close();
}

TEST_F(MainWindowKeys, MinimiseAndRestoreKeepFocusAndText) {
    PressKey('A');
    ASSERT_TRUE(WaitUntil([&] { return WindowText(edit) == "a"; }));
    PressKey(VK_TAB);
    ASSERT_TRUE(app.WaitForFocus(configure));
    PostMessageA(app.Window(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
    ASSERT_TRUE(WaitUntil([&] { return IsIconic(app.Window()) != FALSE; }));
    PostMessageA(app.Window(), WM_SYSCOMMAND, SC_RESTORE, 0);
    ASSERT_TRUE(WaitUntil([&] { return !IsIconic(app.Window()); }));
    ASSERT_TRUE(app.Activate());
    EXPECT_TRUE(app.WaitForFocus(configure));
    EXPECT_EQ(Text("a"), WindowText(edit));
    RECT place;
    GetWindowRect(configure, &place);
    MapWindowPoints(nullptr, app.Window(), reinterpret_cast<POINT*>(&place), 2);
    EXPECT_EQ(224, place.left);
    EXPECT_EQ(104, place.top);
    Close();
}

TEST_F(MainWindowKeys, CloseButtonAndAltF4EndWithExitCode0) {
    PostMessageA(app.Window(), WM_SYSCOMMAND, SC_CLOSE, 0);
    ExpectClosesWithExitCode0();

    KestruneProcess second;
    ASSERT_TRUE(second.Start());
    ASSERT_TRUE(second.Activate());
    INPUT keys[4] = {};
    const WORD sequence[4][2] = {{VK_MENU, 0}, {VK_F4, 0}, {VK_F4, KEYEVENTF_KEYUP}, {VK_MENU, KEYEVENTF_KEYUP}};
    for (int i = 0; i < 4; ++i) {
        keys[i].type = INPUT_KEYBOARD;
        keys[i].ki.wVk = sequence[i][0];
        keys[i].ki.dwFlags = sequence[i][1];
    }
    SendInput(4, keys, sizeof(INPUT));
    DWORD exitCode = 1;
    ASSERT_TRUE(second.WaitForExit(exitCode));
    EXPECT_EQ(0u, exitCode);
}

}  // namespace
