// The open-file dialog in this test's own process, accepted from a second thread as a user
// would: on a system whose loader refuses the system-folder search flag it still opens, and
// every file it can pick reaches the edit box exactly or not at all.
#include "AnsiText.h"
#include "JdkFileDialog.h"
#include "JdkOnDisk.h"
#include "JdkSettings.h"
#include "KestruneProcess.h"
#include "MainWindow.h"
#include "OpenDirAction.h"
#include "ScriptedLoader.h"

#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <thread>
#include <vector>

namespace {

constexpr int kFileNameEditId = 0x47C;  // cmb13, the dialog's file name box

// Waits for the dialog that thread shows, types path into its file name box and presses
// Open. False when no dialog came.
bool AcceptWhenShown(DWORD thread, const std::wstring& path) {
    const HWND dialog = WaitForThreadDialog(thread);
    if (dialog == nullptr) return false;
    const HWND name = FindDescendant(dialog, "Edit", kFileNameEditId);
    if (name == nullptr) {
        PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
        return false;
    }
    SendMessageW(name, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(path.c_str()));
    PostMessageA(dialog, WM_COMMAND, IDOK, 0);
    return true;
}

std::wstring ThisProgram() {
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    return path;
}

struct DialogCase {
    const char* situation;
    DWORD searchFlagError;
    size_t loaderCalls;
};

class JdkFileDialogLoading : public testing::TestWithParam<DialogCase> {};

TEST_P(JdkFileDialogLoading, OpensAndAcceptsAFile) {
    ScriptedLoader::Reset(GetParam().searchFlagError);
    JdkFileDialog dialog(ScriptedLoader::Load);
    const std::wstring file = ThisProgram();

    std::atomic<bool> accepted{false};
    std::thread user([&, thread = GetCurrentThreadId()] { accepted = AcceptWhenShown(thread, file); });
    const bool shown = dialog.Show(nullptr);
    user.join();

    EXPECT_TRUE(accepted) << "no dialog appeared";
    EXPECT_TRUE(shown);
    EXPECT_EQ(file, dialog.FileName());
    EXPECT_EQ(GetParam().loaderCalls, ScriptedLoader::calls.size());
}

INSTANTIATE_TEST_SUITE_P(Loaders, JdkFileDialogLoading,
                         testing::Values(DialogCase{"FlagAccepted", 0, 1},
                                         DialogCase{"FlagRefused", ERROR_INVALID_PARAMETER, 2}),
                         [](const testing::TestParamInfo<DialogCase>& info) { return info.param.situation; });

TEST(JdkFileDialog, DialogsThatCannotBeLoadedCountAsNotOpenedAndAreTriedAgain) {
    ScriptedLoader::Reset(ERROR_MOD_NOT_FOUND);
    JdkFileDialog dialog(ScriptedLoader::Load);
    EXPECT_FALSE(dialog.Show(nullptr));
    EXPECT_FALSE(dialog.Show(nullptr));
    EXPECT_EQ(std::wstring(), dialog.FileName());
    EXPECT_EQ(2u, ScriptedLoader::calls.size());
}

// 65 Chinese characters: 130 bytes in code page 936, 65 characters for Windows.
std::wstring LongChineseName() {
    std::wstring name;
    for (int i = 0; i < 65; ++i) name += static_cast<wchar_t>(0x4E00 + i);
    return name;
}

// What the user does on a click of 打开目录: closes the hint, picks path in the dialog and,
// when a second box comes, closes it too. The boxes' messages, in order.
std::vector<std::wstring> PickWhenAsked(DWORD thread, const std::wstring& path) {
    std::vector<std::wstring> messages;
    const HWND hint = WaitForThreadDialog(thread, "信息：");
    if (hint == nullptr) return messages;
    messages.push_back(MessageBoxWideText(hint));
    if (!CloseMessageBox(hint) || !AcceptWhenShown(thread, path)) return messages;
    if (const HWND box = WaitForThreadDialog(thread, "信息：")) {
        messages.push_back(MessageBoxWideText(box));
        CloseMessageBox(box);
    }
    return messages;
}

class OpenDirInWindow : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(window.emplace().Create(GetModuleHandleA(nullptr))); }
    // The closed window ends the message loop it would run in; here that quit would end the
    // next test's boxes and dialogs at once.
    void TearDown() override {
        window.reset();
        MSG quit;
        PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
    }

    // One click of 打开目录 with the user picking path; the boxes' messages, in order.
    std::vector<std::wstring> Click(const std::wstring& path) {
        std::vector<std::wstring> messages;
        std::thread user([&, thread = GetCurrentThreadId()] { messages = PickWhenAsked(thread, path); });
        OnOpenDirClicked(*window);
        user.join();
        return messages;
    }

    std::optional<MainWindow> window;
};

TEST_F(OpenDirInWindow, PathLongerThan259BytesReachesTheEditBox) {
    const std::wstring name = LongChineseName();
    const JdkOnDisk jdk(L"C:\\" + name + L"\\" + name + L"\\jdk");
    ASSERT_TRUE(jdk.Ready());
    Text ansiPath;
    ASSERT_TRUE(ExactAnsiFromWide(jdk.JavaExe(), ansiPath));
    ASSERT_EQ(151u, jdk.JavaExe().size());
    ASSERT_EQ(281u, ansiPath.size());

    EXPECT_EQ(std::vector<std::wstring>{kOpenJavaHint}, Click(jdk.JavaExe()));
    EXPECT_EQ(L"C:\\" + name + L"\\" + name + L"\\jdk", window->FolderText());
}

TEST_F(OpenDirInWindow, PathTheCodePageCannotHoldLeavesTheEditBoxAndSaysSo) {
    const JdkOnDisk jdk(L"C:\\\xD55C\xAD6D\\jdk");  // 한국
    ASSERT_TRUE(jdk.Ready());
    window->SetFolderText("C:\\jdk");

    EXPECT_EQ((std::vector<std::wstring>{kOpenJavaHint, kUnstorableFolderMessage}), Click(jdk.JavaExe()));
    EXPECT_EQ(L"C:\\jdk", window->FolderText());
}

}  // namespace
