// The process-wide restriction of the DLL search to the system folder.
#include "SystemLibrary.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

namespace {

std::string FolderOfThisProgram() {
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder = path;
    return folder.substr(0, folder.rfind('\\'));
}

// A copy of a system DLL under a name the system folder does not have, placed beside this
// program as a planted DLL would be.
class PlantedDll : public testing::Test {
protected:
    void SetUp() override {
        char system[MAX_PATH] = {};
        GetSystemDirectoryA(system, MAX_PATH);
        planted = FolderOfThisProgram() + "\\kestrune-planted.dll";
        ASSERT_TRUE(CopyFileA((std::string(system) + "\\version.dll").c_str(), planted.c_str(), FALSE));
    }
    void TearDown() override { DeleteFileA(planted.c_str()); }

    std::string planted;
};

TEST_F(PlantedDll, IsFoundBesideTheProgramUntilTheSearchIsRestricted) {
    const HMODULE before = LoadLibraryA("kestrune-planted.dll");
    ASSERT_NE(nullptr, before) << "the usual search looks beside the program";
    FreeLibrary(before);

    RestrictDllSearchToSystem();

    const HMODULE after = LoadLibraryA("kestrune-planted.dll");
    EXPECT_EQ(nullptr, after) << "loaded from beside the program";
    if (after) FreeLibrary(after);
    const HMODULE system = LoadLibraryA("version.dll");
    EXPECT_NE(nullptr, system) << "system DLLs still load";
    if (system) FreeLibrary(system);
}

}  // namespace
