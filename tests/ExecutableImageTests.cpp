// The shipped executables: 32-bit images with DEP and ASLR that need nothing but the system's
// own DLLs (no mingw runtime beside them); the window a GUI program, the check a console one.
#include "KestruneProcess.h"

#include <gtest/gtest.h>
#include <windows.h>
#include <psapi.h>

#include <algorithm>
#include <cctype>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// The file's bytes and its headers, read as a plain file: nothing of it is loaded or run.
class ExecutableImage : public testing::Test {
protected:
    // The executable, relative to the tests' folder.
    virtual const char* File() const { return "..\\kestrune.exe"; }

    void SetUp() override {
        std::ifstream file(PathBesideTests(File()), std::ios::binary);
        ASSERT_TRUE(file) << File() << " is missing";
        bytes_.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
        ASSERT_GE(bytes_.size(), sizeof(IMAGE_DOS_HEADER));
        const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(bytes_.data());
        ASSERT_EQ(IMAGE_DOS_SIGNATURE, dos->e_magic);
        ASSERT_LE(static_cast<size_t>(dos->e_lfanew) + sizeof(IMAGE_NT_HEADERS32), bytes_.size());
        nt_ = reinterpret_cast<const IMAGE_NT_HEADERS32*>(bytes_.data() + dos->e_lfanew);
        ASSERT_EQ(IMAGE_NT_SIGNATURE, nt_->Signature);
    }

    // The file offset of a relative virtual address, through the section that holds it.
    size_t OffsetOf(DWORD rva) const {
        const IMAGE_SECTION_HEADER* section = IMAGE_FIRST_SECTION(nt_);
        for (WORD i = 0; i < nt_->FileHeader.NumberOfSections; ++i, ++section) {
            if (rva >= section->VirtualAddress && rva < section->VirtualAddress + section->Misc.VirtualSize) {
                return rva - section->VirtualAddress + section->PointerToRawData;
            }
        }
        return bytes_.size();
    }

    std::vector<std::string> ImportedDlls() const {
        std::vector<std::string> names;
        const IMAGE_DATA_DIRECTORY& imports = nt_->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
        for (size_t at = OffsetOf(imports.VirtualAddress);
             at + sizeof(IMAGE_IMPORT_DESCRIPTOR) <= bytes_.size(); at += sizeof(IMAGE_IMPORT_DESCRIPTOR)) {
            const auto* entry = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(bytes_.data() + at);
            if (entry->Name == 0) break;
            const size_t name = OffsetOf(entry->Name);
            if (name >= bytes_.size()) break;
            names.emplace_back(bytes_.data() + name, strnlen(bytes_.data() + name, bytes_.size() - name));
        }
        return names;
    }

    void ExpectSmall32BitImageWithDepAndAslr(WORD subsystem) const {
        EXPECT_EQ(IMAGE_FILE_MACHINE_I386, nt_->FileHeader.Machine);
        EXPECT_EQ(IMAGE_NT_OPTIONAL_HDR32_MAGIC, nt_->OptionalHeader.Magic);
        EXPECT_EQ(subsystem, nt_->OptionalHeader.Subsystem);
        EXPECT_TRUE(nt_->OptionalHeader.DllCharacteristics & IMAGE_DLLCHARACTERISTICS_NX_COMPAT);
        EXPECT_TRUE(nt_->OptionalHeader.DllCharacteristics & IMAGE_DLLCHARACTERISTICS_DYNAMIC_BASE);
        EXPECT_LT(bytes_.size(), 1024u * 1024u);
    }

    std::vector<char> bytes_;
    const IMAGE_NT_HEADERS32* nt_ = nullptr;
};

TEST_F(ExecutableImage, IsA32BitGuiProgramWithDepAndAslr) {
    ExpectSmall32BitImageWithDepAndAslr(IMAGE_SUBSYSTEM_WINDOWS_GUI);
}

TEST_F(ExecutableImage, ImportsOnlySystemDlls) {
    const std::vector<std::string> dlls = ImportedDlls();
    ASSERT_FALSE(dlls.empty());
    char system[MAX_PATH];
    ASSERT_GT(GetSystemDirectoryA(system, MAX_PATH), 0u);
    for (const std::string& dll : dlls) {
        const std::string path = std::string(system) + "\\" + dll;
        EXPECT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(path.c_str()))
            << dll << " is not a DLL of the system";
        for (const char* runtime : {"libgcc", "libstdc++", "libwinpthread"}) {
            EXPECT_EQ(std::string::npos, dll.find(runtime)) << dll;
        }
    }
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

class CheckExecutableImage : public ExecutableImage {
protected:
    const char* File() const override { return "..\\kestrune-check.exe"; }
};

TEST_F(CheckExecutableImage, IsA32BitConsoleProgramWithDepAndAslr) {
    ExpectSmall32BitImageWithDepAndAslr(IMAGE_SUBSYSTEM_WINDOWS_CUI);
}

// Started from a download folder, it must not import a DLL that Windows would look for
// beside it: only Known DLLs. userenv.dll, which it needs, is not one, and is loaded from the
// system folder instead.
TEST_F(CheckExecutableImage, ImportsOnlyKnownDlls) {
    const std::vector<std::string> known = {"advapi32.dll", "kernel32.dll", "msvcrt.dll"};
    for (const std::string& dll : ImportedDlls()) {
        EXPECT_NE(known.end(), std::find(known.begin(), known.end(), Lower(dll))) << dll << " is not a Known DLL";
    }
}

// The libraries that only the buttons' actions and the process-information operations need.
const char* const kLoadedAtFirstUse[] = {"shell32.dll", "shlwapi.dll", "comdlg32.dll"};

TEST_F(ExecutableImage, ImportsNoLibraryThatOnlyTheActionsNeed) {
    for (const std::string& dll : ImportedDlls()) {
        for (const char* late : kLoadedAtFirstUse) EXPECT_NE(late, Lower(dll));
    }
}

// The file names of the DLLs loaded in the process, in lower case.
std::vector<std::string> LoadedDlls(HANDLE process) {
    HMODULE modules[512];
    DWORD bytes = 0;
    std::vector<std::string> names;
    if (!EnumProcessModules(process, modules, sizeof(modules), &bytes)) return names;
    for (DWORD i = 0; i < bytes / sizeof(HMODULE) && i < 512; ++i) {
        char path[MAX_PATH] = {};
        if (!GetModuleFileNameExA(process, modules[i], path, MAX_PATH)) continue;
        const std::string full = Lower(path);
        names.push_back(full.substr(full.rfind('\\') + 1));
    }
    return names;
}

bool Has(const std::vector<std::string>& names, const char* name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

TEST(StartUp, LoadsTheCommonDialogsOnlyWhenTheFileDialogOpens) {
    KestruneProcess app;
    ASSERT_TRUE(app.Start());
    const std::vector<std::string> atStart = LoadedDlls(app.Process());
    ASSERT_TRUE(Has(atStart, "user32.dll")) << "the process's modules could not be listed";
    for (const char* late : kLoadedAtFirstUse) EXPECT_FALSE(Has(atStart, late)) << late << " loaded at start-up";

    const HWND dialog = app.OpenFileDialog();
    ASSERT_NE(nullptr, dialog);
    EXPECT_TRUE(Has(LoadedDlls(app.Process()), "comdlg32.dll"));
    PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
    ASSERT_TRUE(WaitUntil([dialog] { return !IsWindow(dialog); })) << "the dialog did not close";
    PostMessageA(app.Window(), WM_CLOSE, 0, 0);
    DWORD exitCode = 1;
    EXPECT_TRUE(app.WaitForExit(exitCode));
}

}  // namespace
