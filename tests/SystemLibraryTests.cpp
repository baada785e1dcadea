// The loader: where the system-folder search flag is known, refused or unknown, and where the
// DLL is missing or refused; and a function taken through it, held after everyone else let go.
#include "ScriptedLoader.h"
#include "SystemLibrary.h"

#include <gtest/gtest.h>

#include <userenv.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

bool KnowsSearchFlags() { return true; }
bool WithoutLoaderUpdate() { return false; }

// What the loader is expected to be asked, in order.
enum class Asked {
    SearchFlag,                   // the name with LOAD_LIBRARY_SEARCH_SYSTEM32
    SearchFlagThenFullPath,       // that, refused, then the full path
    FullPath,                     // the full path with LOAD_WITH_ALTERED_SEARCH_PATH only
};

struct LoadCase {
    const char* situation;
    bool (*knowsSearchFlags)();
    DWORD searchFlagError;  // 0: the real loader answers the flag
    const wchar_t* dll;
    Asked asked;
    DWORD error;  // 0: loaded
};

void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.situation; }

std::vector<LoaderCall> ExpectedCalls(const LoadCase& c) {
    const LoaderCall flag = {c.dll, LOAD_LIBRARY_SEARCH_SYSTEM32};
    const LoaderCall fullPath = {SystemFolderFile(c.dll), LOAD_WITH_ALTERED_SEARCH_PATH};
    switch (c.asked) {
    case Asked::SearchFlag:
        return {flag};
    case Asked::SearchFlagThenFullPath:
        return {flag, fullPath};
    case Asked::FullPath:
        return {fullPath};
    }
    return {};
}

class LoadSystemLibraryTest : public testing::TestWithParam<LoadCase> {};

TEST_P(LoadSystemLibraryTest, LoadsFromTheSystemFolderOnly) {
    const LoadCase& c = GetParam();
    ScriptedLoader::Reset(c.searchFlagError);

    SetLastError(0);
    const HMODULE module = LoadSystemLibrary(c.dll, {ScriptedLoader::Load, c.knowsSearchFlags});
    const DWORD error = GetLastError();

    const std::vector<LoaderCall> expected = ExpectedCalls(c);
    ASSERT_EQ(expected.size(), ScriptedLoader::calls.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(expected[i].name, ScriptedLoader::calls[i].name) << "call " << i;
        EXPECT_EQ(expected[i].flags, ScriptedLoader::calls[i].flags) << "call " << i;
    }
    if (c.error != 0) {
        EXPECT_EQ(nullptr, module);
        EXPECT_EQ(c.error, error) << "the loader's error is kept";
        return;
    }
    ASSERT_NE(nullptr, module);
    wchar_t path[MAX_PATH] = {};
    ASSERT_NE(0u, GetModuleFileNameW(module, path, MAX_PATH));
    EXPECT_EQ(0, lstrcmpiW(SystemFolderFile(c.dll).c_str(), path));
}

INSTANTIATE_TEST_SUITE_P(
    Loaders, LoadSystemLibraryTest,
    testing::Values(
        LoadCase{"FlagAccepted", KnowsSearchFlags, 0, L"version.dll", Asked::SearchFlag, 0},
        LoadCase{"FlagRefused", KnowsSearchFlags, ERROR_INVALID_PARAMETER, L"version.dll",
                 Asked::SearchFlagThenFullPath, 0},
        // Judged by kernel32's export, so the flag is never tried: a loader without the
        // update would refuse it, or, older still, take it for another.
        LoadCase{"UpdateAbsent", WithoutLoaderUpdate, ERROR_INVALID_PARAMETER, L"version.dll", Asked::FullPath, 0},
        LoadCase{"NotFound", KnowsSearchFlags, 0, L"kestrune-no-such.dll", Asked::SearchFlag, ERROR_MOD_NOT_FOUND},
        LoadCase{"NotFoundByFullPath", WithoutLoaderUpdate, 0, L"kestrune-no-such.dll", Asked::FullPath,
                 ERROR_MOD_NOT_FOUND},
        LoadCase{"NotFoundAfterTheFlagWasRefused", KnowsSearchFlags, ERROR_INVALID_PARAMETER,
                 L"kestrune-no-such.dll", Asked::SearchFlagThenFullPath, ERROR_MOD_NOT_FOUND},
        LoadCase{"AccessDenied", KnowsSearchFlags, ERROR_ACCESS_DENIED, L"version.dll", Asked::SearchFlag,
                 ERROR_ACCESS_DENIED}),
    [](const testing::TestParamInfo<LoadCase>& info) { return std::string(info.param.situation); });

TEST(LoaderKnowsSearchFlags, FollowsKernel32sExportOfAddDllDirectory) {
    const bool exported = GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "AddDllDirectory") != nullptr;
    EXPECT_EQ(exported, LoaderKnowsSearchFlags());
}

// Whoever loaded a DLL first may let it go at any time, as the file dialog's shell
// extensions are let go by CoFreeUnusedLibraries; a function taken through the loader stays
// callable all the same.
TEST(SystemFunction, StaysCallableWhenEveryOtherReferenceIsDropped) {
    ASSERT_EQ(nullptr, GetModuleHandleW(L"userenv.dll")) << "this test needs a DLL nothing else holds";
    const HMODULE othersReference = LoadLibraryExW(L"userenv.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    ASSERT_NE(nullptr, othersReference);

    const auto profilesDirectory =
        SystemFunction<decltype(&GetProfilesDirectoryW)>(L"userenv.dll", "GetProfilesDirectoryW");
    ASSERT_NE(nullptr, profilesDirectory);
    FreeLibrary(othersReference);

    ASSERT_NE(nullptr, GetModuleHandleW(L"userenv.dll")) << "the DLL was unloaded under the function";
    wchar_t folder[MAX_PATH] = {};
    DWORD size = MAX_PATH;
    EXPECT_TRUE(profilesDirectory(folder, &size));
    EXPECT_NE(L'\0', folder[0]);
}

TEST(SystemFunction, IsNullForAMissingExportOrDll) {
    EXPECT_EQ(nullptr, SystemFunction<FARPROC>(L"version.dll", "KestruneNoSuchFunction"));
    EXPECT_EQ(nullptr, SystemFunction<FARPROC>(L"kestrune-no-such.dll", "GetFileVersionInfoW"));
}

}  // namespace
