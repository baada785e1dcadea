#include "OpenDirAction.h"

#include "CodePage936.h"
#include "FakeActionHost.h"
#include "JdkSettings.h"

#include <gtest/gtest.h>

namespace {

using Calls = std::vector<std::string>;

TEST(OpenDirAction, HintReadsAsTheSameBytesInCodePage936) {
    const Text hint = ConvertToCodePage936(kOpenJavaHint, static_cast<int>(wcslen(kOpenJavaHint)));
    EXPECT_EQ(25u, hint.size());
    EXPECT_EQ(Text("\xC7\xEB\xB4\xF2\xBF\xAA" "bin" "\xC4\xBF\xC2\xBC\xCF\xC2\xB5\xC4" "java.exe"), hint);
}

TEST(OpenDirAction, AcceptedFilePutsItsJdkFolderIntoTheBox) {
    FakeActionHost host;
    host.folder = "typed before";
    host.acceptDialog = true;
    host.chosenFile = L"D:\\软件\\jdk\\bin\\java.exe";

    OnOpenDirClicked(host);

    EXPECT_EQ((Calls{"ShowInformation", "ShowFileDialog", "ChosenFile", "SetFolderText"}), host.calls);
    EXPECT_EQ(std::vector<std::wstring>{kOpenJavaHint}, host.messages);
    EXPECT_EQ(Text("D:\\软件\\jdk"), host.folder);
}

TEST(OpenDirAction, AcceptedFileWithEmptyFolderEmptiesTheBox) {
    FakeActionHost host;
    host.folder = "C:\\jdk";
    host.acceptDialog = true;
    host.chosenFile = L"C:\\java.exe";

    OnOpenDirClicked(host);

    EXPECT_EQ((Calls{"ShowInformation", "ShowFileDialog", "ChosenFile", "SetFolderText"}), host.calls);
    EXPECT_EQ(Text(), host.folder);
}

TEST(OpenDirAction, CancelledOrFailedDialogLeavesTheBoxAndShowsOnlyTheHint) {
    FakeActionHost host;
    host.folder = "C:\\jdk";
    host.acceptDialog = false;
    host.chosenFile = L"C:\\other\\bin\\java.exe";

    OnOpenDirClicked(host);
    OnOpenDirClicked(host);

    EXPECT_EQ((Calls{"ShowInformation", "ShowFileDialog", "ShowInformation", "ShowFileDialog"}), host.calls);
    EXPECT_EQ((std::vector<std::wstring>{kOpenJavaHint, kOpenJavaHint}), host.messages);
    EXPECT_EQ(Text("C:\\jdk"), host.folder);
}

// A path the code page cannot hold would put a wrong folder into the box.
TEST(OpenDirAction, FileThatTheCodePageCannotHoldLeavesTheBoxAndSaysSo) {
    for (const wchar_t* chosen : {L"D:\\\xD55C\xAD6D\\jdk\\bin\\java.exe",  // 한국
                                  L"D:\\jdk\xD800\\bin\\java.exe"}) {              // a lone surrogate
        FakeActionHost host;
        host.folder = "C:\\jdk";
        host.acceptDialog = true;
        host.chosenFile = chosen;

        OnOpenDirClicked(host);

        EXPECT_EQ((Calls{"ShowInformation", "ShowFileDialog", "ChosenFile", "ShowInformation"}), host.calls);
        EXPECT_EQ((std::vector<std::wstring>{kOpenJavaHint, kUnstorableFolderMessage}), host.messages);
        EXPECT_EQ(Text("C:\\jdk"), host.folder);
    }
}

}  // namespace
