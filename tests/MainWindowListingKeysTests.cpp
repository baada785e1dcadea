// The window's own keys while a listing runs on its thread: a store made with the window's
// pre-translation handles them during the listing as the program's message loop does.
#include "EnvironmentStore.h"
#include "MainWindow.h"
#include "PendingQuit.h"
#include "ShellDoubleFixture.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <array>
#include <memory>
#include <ostream>
#include <string>

namespace {

// The controls' ids, as the window lays them out.
constexpr int kOpenDirId = 102;
constexpr int kConfigureId = 104;
constexpr int kFolderEditId = 105;
constexpr int kClosed = 0;

struct KeyCase {
    const char* name;
    int focusedId;
    WPARAM key;
    bool shift;
    int disabledId;  // 0: every control enabled
    int expectedFocusId;  // kClosed: the window has closed
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class KeysDuringListing : public ShellDoubleTest, public testing::WithParamInterface<KeyCase> {
protected:
    void SetUp() override {
        ShellDoubleTest::SetUp();
        DrainQuit();
        ASSERT_FALSE(QuitPending());
        backend->Set(L"system", L"A", L"1");
        ASSERT_TRUE(window->Create(GetModuleHandleA(nullptr)));
        handle = FindWindowA("KestruneMainWindow", "Kestrune");
        ASSERT_NE(nullptr, handle);
        window->Show();
        SetForegroundWindow(handle);
        ASSERT_TRUE(GetKeyboardState(keys.data()));
    }
    void TearDown() override {
        SetKeyboardState(keys.data());
        window.reset();
        DrainQuit();
        ShellDoubleTest::TearDown();
    }
    void HoldShift(bool down) {
        std::array<BYTE, 256> held = keys;
        held[VK_SHIFT] = down ? 0x80 : 0;
        SetKeyboardState(held.data());
    }

    std::unique_ptr<MainWindow> window = std::make_unique<MainWindow>();
    HWND handle = nullptr;
    std::array<BYTE, 256> keys = {};
};

TEST_P(KeysDuringListing, ActAsInTheMessageLoop) {
    const KeyCase& c = GetParam();
    const HWND focused = GetDlgItem(handle, c.focusedId);
    SetFocus(focused);
    ASSERT_EQ(focused, GetFocus());
    if (c.disabledId != 0) EnableWindow(GetDlgItem(handle, c.disabledId), FALSE);
    HoldShift(c.shift);
    ASSERT_TRUE(PostMessageA(focused, WM_KEYDOWN, c.key, 1));

    EnvironmentStore store([this](const MSG& message) { return window->PreTranslateKey(message); });
    TextList entries;
    EXPECT_EQ(1, store.ListVariables(false, entries));

    if (c.expectedFocusId == kClosed) {
        EXPECT_FALSE(IsWindow(handle));
        MSG quit;
        EXPECT_TRUE(PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) << "left for the message loop";
    } else {
        EXPECT_EQ(GetDlgItem(handle, c.expectedFocusId), GetFocus());
    }
    MSG left;
    EXPECT_FALSE(PeekMessageA(&left, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_NOREMOVE)) << "the key waits no longer";
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeysDuringListing,
    testing::Values(KeyCase{"TabFromTheEditBox", kFolderEditId, VK_TAB, false, 0, kConfigureId},
                    KeyCase{"ShiftTabFromTheEditBox", kFolderEditId, VK_TAB, true, 0, kOpenDirId},
                    KeyCase{"TabPassesOverADisabledButton", kFolderEditId, VK_TAB, false, kConfigureId, kOpenDirId},
                    KeyCase{"EscInTheEditBox", kFolderEditId, VK_ESCAPE, false, 0, kClosed},
                    KeyCase{"EscOnAButton", kOpenDirId, VK_ESCAPE, false, 0, kClosed}),
    [](const testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

}  // namespace
