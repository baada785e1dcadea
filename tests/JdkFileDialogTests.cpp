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

// Stands in for GetOpenFileNameW where the real dialog cannot be used: Wine's own crashes on a
// path this long. This test program exports it as GetOpenFileNameW (OpenFileStandIn.def), and
// the loader below gives the program's own module for comdlg32.dll. It keeps what the dialog
// was opened with and, like the real one, fails when the buffer is too small for the path the
// user picks, with the characters needed in the buffer's first two bytes.
struct OpenFileStandIn {
    static inline std::wstring picked;
    static inline std::vector<std::wstring> presets;
    static inline DWORD room = 0;  // the characters the last call could take; 0 before the first

    static void Reset(const std::wstring& path) {
        picked = path;
        presets.clear();
        room = 0;
    }

    static HMODULE WINAPI Load(LPCWSTR, HANDLE, DWORD) { return GetModuleHandleW(nullptr); }
};

}  // namespace

// Exported by name, so outside the unnamed namespace.
extern "C" BOOL WINAPI StandInGetOpenFileNameW(LPOPENFILENAMEW settings) {
    const std::wstring preset(settings->lpstrFile, wcsnlen(settings->lpstrFile, settings->nMaxFile));
    OpenFileStandIn::presets.push_back(preset);
    OpenFileStandIn::room = settings->nMaxFile;
    const std::wstring& picked = OpenFileStandIn::picked;
    if (settings->nMaxFile <= picked.size()) {
        if (settings->nMaxFile >= 2) *reinterpret_cast<WORD*>(settings->lpstrFile) = static_cast<WORD>(picked.size() + 1);
        return FALSE;
    }
    picked.copy(settings->lpstrFile, picked.size());
    settings->lpstrFile[picked.size()] = L'\0';
    return TRUE;
}

namespace {

// A java.exe 319 characters from the drive: C:\JDKs\, four folders of 72 letters, jdk-17\bin\java.exe.
std::wstring JavaExeOf319Characters() {
    std::wstring path = L"C:\\JDKs";
    for (const wchar_t letter : {L'a', L'b', L'c', L'd'}) path += L"\\" + std::wstring(72, letter);
    return path + L"\\jdk-17\\bin\\java.exe";
}

TEST(JdkFileDialog, JavaExeLongerThan259CharactersIsPickedWholeAndOfferedWholeNextTime) {
    const std::wstring javaExe = JavaExeOf319Characters();
    ASSERT_EQ(319u, javaExe.size());
    OpenFileStandIn::Reset(javaExe);
    JdkFileDialog dialog(OpenFileStandIn::Load);

    ASSERT_TRUE(dialog.Show(nullptr)) << "room given to the dialog: " << OpenFileStandIn::room;
    EXPECT_EQ(javaExe, dialog.FileName());
    // The user opens the dialog again and accepts the file it offers.
    OpenFileStandIn::Reset(javaExe);
    ASSERT_TRUE(dialog.Show(nullptr)) << "room given to the dialog: " << OpenFileStandIn::room;
    EXPECT_EQ(std::vector<std::wstring>{javaExe}, OpenFileStandIn::presets);
    EXPECT_EQ(javaExe, dialog.FileName());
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
