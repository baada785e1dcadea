// Both buttons end to end in the running program: the Information boxes it shows, the
// open-file dialog driven like a user would, and what lands in the edit box.
#include "KestruneProcess.h"

#include <commctrl.h>

#include <vector>

namespace {

constexpr int kFileNameEditId = 0x47C;  // cmb13, the dialog's file name box
constexpr int kFileTypeComboId = 0x470;  // cmb1
constexpr int kReadOnlyCheckId = 0x410;  // chx1
constexpr int kLookInComboId = 0x471;    // cmb2, the folder shown

// A folder tree under the temporary folder with files the dialog can accept, removed
// again at the end.
class TempFiles {
public:
    TempFiles() {
        char temp[MAX_PATH] = {};
        GetTempPathA(MAX_PATH, temp);
        root_ = Text(temp) + "kestrune-ui-" + std::to_string(GetCurrentProcessId());
        CreateDirectoryA(root_.c_str(), nullptr);
        folders_.push_back(root_);
    }
    ~TempFiles() {
        for (auto file = files_.rbegin(); file != files_.rend(); ++file) DeleteFileA(file->c_str());
        for (auto folder = folders_.rbegin(); folder != folders_.rend(); ++folder) {
            RemoveDirectoryA(folder->c_str());
        }
    }
    const Text& Root() const { return root_; }
    // Creates root\relative (folders included) and gives its full path.
    Text Create(const Text& relative) {
        Text path = root_;
        std::size_t start = 0;
        for (std::size_t slash; (slash = relative.find('\\', start)) != Text::npos; start = slash + 1) {
            path = root_ + "\\" + relative.substr(0, slash);
            if (CreateDirectoryA(path.c_str(), nullptr)) folders_.push_back(path);
        }
        return CreateAt(root_ + "\\" + relative);
    }
    // Creates a file at an absolute path.
    Text CreateAt(const Text& path) {
        const HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
        EXPECT_NE(INVALID_HANDLE_VALUE, file) << "cannot create a test file";
        CloseHandle(file);
        files_.push_back(path);
        return path;
    }

private:
    Text root_;
    std::vector<Text> files_;
    std::vector<Text> folders_;
};

HWND FileNameBox(HWND dialog) { return FindDescendant(dialog, "Edit", kFileNameEditId); }
// Types path into the dialog's file name box and presses its Open button.
void Accept(HWND dialog, const Text& path) {
    const HWND name = FileNameBox(dialog);
    ASSERT_NE(nullptr, name);
    SendMessageA(name, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(path.c_str()));
    PostMessageA(dialog, WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(WaitUntil([dialog] { return !IsWindow(dialog); })) << "the dialog did not accept";
}
void Cancel(HWND dialog) {
    PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
    ASSERT_TRUE(WaitUntil([dialog] { return !IsWindow(dialog); }));
}

class ButtonActions : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(app.Start(files.Root()));
        ASSERT_TRUE(app.Activate());
        edit = app.FolderEdit();
    }
    void TearDown() override {
        PostMessageA(app.Window(), WM_CLOSE, 0, 0);
        DWORD exitCode = 1;
        EXPECT_TRUE(app.WaitForExit(exitCode));
        EXPECT_EQ(0u, exitCode);
    }

    // Clicks 打开目录, checks and closes the hint and gives the file dialog that follows.
    HWND OpenFileDialog() {
        PostMessageA(app.OpenDirButton(), BM_CLICK, 0, 0);
        const HWND hint = app.WaitForInformationBox();
        if (!hint) {
            ADD_FAILURE() << "no hint before the file dialog";
            return nullptr;
        }
        EXPECT_EQ(Text("请打开bin目录下的java.exe"), MessageBoxText(hint));
        EXPECT_EQ(nullptr, GetWindow(hint, GW_OWNER));
        EXPECT_TRUE(CloseMessageBox(hint));
        const HWND dialog = app.WaitForFileDialog();
        EXPECT_NE(nullptr, dialog) << "no file dialog after the hint";
        return dialog;
    }
    void SetEditText(const Text& text) {
        SendMessageA(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
    }

    TempFiles files;
    KestruneProcess app;
    HWND edit = nullptr;
};

TEST_F(ButtonActions, AcceptedJavaExeGivesItsJdkFolderAndIsPresetNextTime) {
    const Text java = files.Create("软件\\jdk1.8.0_241\\bin\\java.exe");
    const Text otherJava = files.Create("jdk\\jre\\bin\\java.exe");
    SetEditText("typed before");

    HWND dialog = OpenFileDialog();
    ASSERT_NE(nullptr, dialog);
    Accept(dialog, java);
    EXPECT_TRUE(WaitUntil([&] { return WindowText(edit) == files.Root() + "\\软件\\jdk1.8.0_241"; }))
        << WindowText(edit);

    // The next click presets the file chosen last, shown as its name in its folder;
    // cancelling keeps box and preset, and accepting the preset chooses the file again.
    SetEditText("changed");
    dialog = OpenFileDialog();
    ASSERT_NE(nullptr, dialog);
    EXPECT_EQ(Text("java.exe"), WindowText(FileNameBox(dialog)));
    EXPECT_EQ(Text("bin"), WindowText(FindDescendant(dialog, "ComboBox", kLookInComboId)));
    Cancel(dialog);
    EXPECT_TRUE(app.NoDialogAppears()) << "a cancelled dialog shows no message";
    EXPECT_EQ(Text("changed"), WindowText(edit));

    dialog = OpenFileDialog();
    ASSERT_NE(nullptr, dialog);
    PostMessageA(dialog, WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(WaitUntil([dialog] { return !IsWindow(dialog); })) << "the preset was not accepted";
    EXPECT_TRUE(WaitUntil([&] { return WindowText(edit) == files.Root() + "\\软件\\jdk1.8.0_241"; }))
        << WindowText(edit);

    dialog = OpenFileDialog();
    ASSERT_NE(nullptr, dialog);
    Accept(dialog, otherJava);
    EXPECT_TRUE(WaitUntil([&] { return WindowText(edit) == files.Root() + "\\jdk\\jre"; }))
        << WindowText(edit);
}

TEST_F(ButtonActions, CancelLeavesTheEditBoxAsItWas) {
    SetEditText("D:\\软件\\我的jdk");
    const HWND dialog = OpenFileDialog();
    ASSERT_NE(nullptr, dialog);
    Cancel(dialog);
    EXPECT_TRUE(app.NoDialogAppears());
    EXPECT_EQ(Text("D:\\软件\\我的jdk"), WindowText(edit));
}

TEST_F(ButtonActions, FileWhoseFolderDerivesToNothingEmptiesTheEditBox) {
    const Text rootFile = files.CreateAt("C:\\kui" + std::to_string(GetCurrentProcessId() % 1000) + ".exe");
    SetEditText("C:\\jdk");
    const HWND dialog = OpenFileDialog();
    ASSERT_NE(nullptr, dialog);
    Accept(dialog, rootFile);
    EXPECT_TRUE(WaitUntil([&] { return WindowText(edit).empty(); })) << WindowText(edit);
}

TEST_F(ButtonActions, FileDialogOpensExistingFilesOnlyWithNoFilterTitleOrReadOnlyBox) {
    const HWND dialog = OpenFileDialog();
    ASSERT_NE(nullptr, dialog);
    EXPECT_EQ(app.Window(), GetWindow(dialog, GW_OWNER));
    EXPECT_EQ(Text("打开"), WindowText(dialog)) << "the system's own title for opening";
    EXPECT_EQ(Text(), WindowText(FileNameBox(dialog))) << "no file name before the first choice";
    const HWND types = FindDescendant(dialog, "ComboBox", kFileTypeComboId);
    ASSERT_NE(nullptr, types);
    EXPECT_EQ(0, SendMessageA(types, CB_GETCOUNT, 0, 0)) << "no filter";
    const HWND readOnly = FindDescendant(dialog, "Button", kReadOnlyCheckId);
    EXPECT_TRUE(!readOnly || !IsWindowVisible(readOnly));
    const HWND list = FindDescendant(dialog, "SysListView32", 1);
    ASSERT_NE(nullptr, list);
    EXPECT_TRUE(GetWindowLongA(list, GWL_STYLE) & LVS_SINGLESEL) << "one file at a time";

    // A file that does not exist is refused: the system says so and the dialog stays.
    SetEditText("unchanged");
    SendMessageA(FileNameBox(dialog), WM_SETTEXT, 0,
                 reinterpret_cast<LPARAM>((files.Root() + "\\missing\\java.exe").c_str()));
    PostMessageA(dialog, WM_COMMAND, IDOK, 0);
    HWND refusal = nullptr;
    ASSERT_TRUE(WaitUntil([&] {
        refusal = FindWindowExA(nullptr, nullptr, "#32770", nullptr);
        while (refusal && GetWindow(refusal, GW_OWNER) != dialog) {
            refusal = FindWindowExA(nullptr, refusal, "#32770", nullptr);
        }
        return refusal != nullptr;
    })) << "a missing file was not refused";
    EXPECT_TRUE(CloseMessageBox(refusal));
    EXPECT_TRUE(IsWindow(dialog));
    Cancel(dialog);
    EXPECT_EQ(Text("unchanged"), WindowText(edit));
}

TEST(FirstFileDialog, OpensInTheProgramsOwnFolder) {
    // The program is started in the temporary folder and works from its own folder, where
    // its first dialog opens, so kestrune.exe is found there by its bare name. The dialog
    // would rather open in the folder last visited with this program, so that is forgotten.
    RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\ComDlg32");
    TempFiles files;
    KestruneProcess app;
    ASSERT_TRUE(app.Start(files.Root()));
    ASSERT_TRUE(app.Activate());

    const HWND dialog = app.OpenFileDialog();
    ASSERT_NE(nullptr, dialog);
    EXPECT_EQ(Text("build"), WindowText(FindDescendant(dialog, "ComboBox", kLookInComboId)));
    Accept(dialog, "kestrune.exe");
    const Text exe = PathBesideTests("..\\kestrune.exe");
    const Text expected = exe.substr(0, exe.rfind('\\') - 4);
    EXPECT_TRUE(WaitUntil([&] { return WindowText(app.FolderEdit()) == expected; }))
        << WindowText(app.FolderEdit());

    PostMessageA(app.Window(), WM_CLOSE, 0, 0);
    DWORD exitCode = 1;
    ASSERT_TRUE(app.WaitForExit(exitCode));
}

TEST_F(ButtonActions, ConfigureReportsTheOutcomeInATaskModalInformationBox) {
    // Wine's own WScript.Shell cannot write variables, so Java_Home reads back empty and
    // the run ends with the failure message.
    SetEditText("C:\\Program Files\\Java\\jdk1.8.0_241");
    PostMessageA(app.ConfigureButton(), BM_CLICK, 0, 0);
    const HWND box = app.WaitForInformationBox();
    ASSERT_NE(nullptr, box);
    EXPECT_EQ(Text("\xC5\xE4\xD6\xC3\xCA\xA7\xB0\xDC\xA3\xAC\xC7\xEB\xD3\xC3\xB9\xDC\xC0\xED\xD4\xB1"
                   "\xC8\xA8\xCF\xDE\xD4\xCB\xD0\xD0\xA3\xA1\xA3\xA1"),
              MessageBoxText(box));
    EXPECT_EQ(nullptr, GetWindow(box, GW_OWNER));
    EXPECT_FALSE(IsWindowEnabled(app.Window())) << "task-modal: the main window waits";
    int buttons = 0;
    for (HWND b = FindWindowExA(box, nullptr, "Button", nullptr); b; b = FindWindowExA(box, b, "Button", nullptr)) {
        if (IsWindowVisible(b)) ++buttons;
    }
    EXPECT_EQ(1, buttons) << "OK only";
    ASSERT_TRUE(CloseMessageBox(box));
    EXPECT_TRUE(WaitUntil([&] { return IsWindowEnabled(app.Window()) != FALSE; }));
    EXPECT_TRUE(app.WaitForFocus(app.ConfigureButton()));
    EXPECT_EQ(Text("C:\\Program Files\\Java\\jdk1.8.0_241"), WindowText(edit));
}

}  // namespace
