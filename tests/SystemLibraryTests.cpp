// Loading a system DLL where the system-folder search flag is known, refused or fails.
#include "ScriptedLoader.h"
#include "SystemLibrary.h"

#include <gtest/gtest.h>

namespace {

struct LoadCase {
    const char* situation;
    DWORD searchFlagError;  // 0: the flag is accepted
    bool loaded;
    // The calls expected: the flag first, then, when refused, the full path without flags.
    bool retriedByFullPath;
};

class LoadSystemLibraryTest : public testing::TestWithParam<LoadCase> {};

TEST_P(LoadSystemLibraryTest, LoadsFromTheSystemFolderOnly) {
    const LoadCase& c = GetParam();
    ScriptedLoader::Reset(c.searchFlagError);

    const HMODULE module = LoadSystemLibrary(L"version.dll", ScriptedLoader::Load);

    EXPECT_EQ(c.loaded, module != nullptr);
    std::vector<LoaderCall> expected = {{L"version.dll", LOAD_LIBRARY_SEARCH_SYSTEM32}};
    if (c.retriedByFullPath) expected.push_back({SystemFolderFile(L"version.dll"), 0});
    ASSERT_EQ(expected.size(), ScriptedLoader::calls.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(expected[i].name, ScriptedLoader::calls[i].name) << "call " << i;
        EXPECT_EQ(expected[i].flags, ScriptedLoader::calls[i].flags) << "call " << i;
    }
    if (module) {
        wchar_t path[MAX_PATH] = {};
        GetModuleFileNameW(module, path, MAX_PATH);
        EXPECT_EQ(0, lstrcmpiW(SystemFolderFile(L"version.dll").c_str(), path));
        FreeLibrary(module);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Loaders, LoadSystemLibraryTest,
    testing::Values(LoadCase{"flag accepted", 0, true, false},
                    LoadCase{"flag refused, as without KB2533623", ERROR_INVALID_PARAMETER, true, true},
                    LoadCase{"not found", ERROR_MOD_NOT_FOUND, false, false},
                    LoadCase{"access denied", ERROR_ACCESS_DENIED, false, false}),
    [](const testing::TestParamInfo<LoadCase>& info) {
        std::string name = info.param.situation;
        for (char& ch : name) {
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        }
        return name;
    });

TEST(LoadSystemLibrary, MissingDllFailsBothWays) {
    ScriptedLoader::Reset(ERROR_INVALID_PARAMETER);
    EXPECT_EQ(nullptr, LoadSystemLibrary(L"kestrune-no-such.dll", ScriptedLoader::Load));
    EXPECT_EQ(2u, ScriptedLoader::calls.size());
}

}  // namespace
