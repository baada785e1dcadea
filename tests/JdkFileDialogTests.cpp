// The open-file dialog in this test's own process, accepted from a second thread as a user
// would: on a system whose loader refuses the system-folder search flag it still opens.
#include "JdkFileDialog.h"
#include "KestruneProcess.h"
#include "ScriptedLoader.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

constexpr int kFileNameEditId = 0x47C;  // cmb13, the dialog's file name box

// Waits for the dialog that thread shows, types path into its file name box and presses
// Open. False when no dialog came.
bool AcceptWhenShown(DWORD thread, const Text& path) {
    const HWND dialog = WaitForThreadDialog(thread);
    if (dialog == nullptr) return false;
    const HWND name = FindDescendant(dialog, "Edit", kFileNameEditId);
    if (name == nullptr) {
        PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
        return false;
    }
    SendMessageA(name, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(path.c_str()));
    PostMessageA(dialog, WM_COMMAND, IDOK, 0);
    return true;
}

Text ThisProgram() {
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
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
    const Text file = ThisProgram();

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
    EXPECT_EQ(Text(), dialog.FileName());
    EXPECT_EQ(2u, ScriptedLoader::calls.size());
}

}  // namespace
