// What only the window's own process can see: its system menu, its icons and fonts, and the
// window's side of the seam the two actions use.
#include "AnsiText.h"
#include "MainWindow.h"
#include "PendingQuit.h"

#include <gtest/gtest.h>

namespace {

class MainWindowInProcess : public testing::Test {
protected:
    void SetUp() override {
        DrainQuit();
        ASSERT_FALSE(QuitPending());
        ASSERT_TRUE(window.Create(GetModuleHandleA(nullptr)));
        handle = FindWindowA("KestruneMainWindow", "Kestrune");
        ASSERT_NE(nullptr, handle);
    }

    MainWindow window;
    HWND handle = nullptr;
};

TEST_F(MainWindowInProcess, SystemMenuCanMoveAndClose) {
    const HMENU menu = GetSystemMenu(handle, FALSE);
    ASSERT_NE(nullptr, menu);
    EXPECT_NE(static_cast<UINT>(-1), GetMenuState(menu, SC_MOVE, MF_BYCOMMAND));
    EXPECT_NE(static_cast<UINT>(-1), GetMenuState(menu, SC_CLOSE, MF_BYCOMMAND));
}

TEST_F(MainWindowInProcess, BackgroundIsButtonFace) {
    EXPECT_EQ(static_cast<ULONG_PTR>(COLOR_BTNFACE + 1), GetClassLongPtrA(handle, GCLP_HBRBACKGROUND));
}

TEST_F(MainWindowInProcess, ApplicationIconIsLargeAndSmallIcon) {
    const auto large = reinterpret_cast<HICON>(GetClassLongPtrA(handle, GCLP_HICON));
    const auto small = reinterpret_cast<HICON>(GetClassLongPtrA(handle, GCLP_HICONSM));
    ASSERT_NE(nullptr, large);
    ASSERT_NE(nullptr, small);
    ICONINFO info = {};
    ASSERT_TRUE(GetIconInfo(large, &info));
    BITMAP colour = {};
    GetObjectA(info.hbmColor, sizeof(colour), &colour);
    EXPECT_EQ(GetSystemMetrics(SM_CXICON), colour.bmWidth);
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
}

TEST_F(MainWindowInProcess, WindowAndEveryControlUseTheDefaultGuiFont) {
    const LRESULT font = reinterpret_cast<LRESULT>(GetStockObject(DEFAULT_GUI_FONT));
    EXPECT_EQ(font, SendMessageA(handle, WM_GETFONT, 0, 0));
    int controls = 0;
    for (HWND child = GetWindow(handle, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        EXPECT_EQ(font, SendMessageA(child, WM_GETFONT, 0, 0)) << "control " << GetDlgCtrlID(child);
        ++controls;
    }
    EXPECT_EQ(5, controls);
}

TEST_F(MainWindowInProcess, FolderTextCrossesTheSeamExactly) {
    EXPECT_EQ(std::wstring(), window.FolderText());
    const Text folders[] = {"D:\\软件\\jdk", "C:\\jdk\\bin\\誠", " padded \\ ", "", "a&b"};
    for (const Text& folder : folders) {
        window.SetFolderText(folder);
        EXPECT_EQ(WideFromAnsi(folder), window.FolderText());
    }
    const Text longFolder(5000, 'x');
    window.SetFolderText(longFolder);
    EXPECT_EQ(WideFromAnsi(longFolder), window.FolderText());
    // Pasted text the ANSI code page lacks reaches the action as it stands in the box.
    const HWND edit = GetDlgItem(handle, 105);  // the edit box's control id
    ASSERT_NE(nullptr, edit);
    const std::wstring hangul = L"D:\\\xD55C\xAD6D\\jdk";
    SendMessageW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(hangul.c_str()));
    EXPECT_EQ(hangul, window.FolderText());
}

TEST_F(MainWindowInProcess, NoFileIsChosenBeforeTheDialogWasUsed) {
    EXPECT_EQ(std::wstring(), window.ChosenFile());
}

class MainWindowLifetime : public testing::Test {
protected:
    void SetUp() override {
        DrainQuit();
        ASSERT_FALSE(QuitPending());
    }
};

TEST_F(MainWindowLifetime, DestroyingTheObjectDestroysTheWindow) {
    {
        MainWindow window;
        ASSERT_TRUE(window.Create(GetModuleHandleA(nullptr)));
        ASSERT_NE(nullptr, FindWindowA("KestruneMainWindow", nullptr));
    }
    EXPECT_EQ(nullptr, FindWindowA("KestruneMainWindow", nullptr));
    MSG quit;
    EXPECT_TRUE(PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) << "a closed window ends the loop";
}

}  // namespace
