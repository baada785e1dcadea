#include "DeriveJdkFolder.h"
#include "ExecutableFolder.h"
#include "LastBackslash.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace {

struct PathCase {
    const char* path;
    const char* expected;
};

void PrintTo(const PathCase& c, std::ostream* out) {
    *out << '"' << c.path << '"';
}

class DeriveJdkFolderTable : public testing::TestWithParam<PathCase> {};

TEST_P(DeriveJdkFolderTable, KeepsThePathUpToFourBytesBeforeTheLastSeparator) {
    EXPECT_EQ(Text(GetParam().expected), DeriveJdkFolder(GetParam().path));
}

// Literals are code page 936: 软 is C8 ED, 件 is BC FE, 誠 is D5 5C.
INSTANTIATE_TEST_SUITE_P(
    Paths, DeriveJdkFolderTable,
    testing::Values(
        PathCase{"C:\\Program Files\\Java\\jdk1.8.0_241\\bin\\java.exe", "C:\\Program Files\\Java\\jdk1.8.0_241"},
        PathCase{"C:\\Program Files\\Java\\jdk1.8.0_241\\jre\\bin\\java.exe", "C:\\Program Files\\Java\\jdk1.8.0_241\\jre"},
        PathCase{"C:\\JDK\\BIN\\JAVA.EXE", "C:\\JDK"},
        PathCase{"C:\\bin\\java.exe", "C:"},
        PathCase{"D:\\tools\\java.exe", "D:\\t"},
        PathCase{"D:\\jdk\\软件\\java.exe", "D:\\jdk\\"},
        PathCase{"D:\\软件\\jdk\\bin\\java.exe", "D:\\软件\\jdk"},
        PathCase{"C:\\jdk\\bin\\誠.exe", "C:\\jdk"},
        PathCase{"D:\\软件x\\java.exe", "D:\\\xC8"},
        PathCase{"C:\\java.exe", ""},
        PathCase{"java.exe", ""},
        PathCase{"", ""},
        // A trail byte 0x5C after the last separator is no separator.
        PathCase{"C:\\jdk\\bin\\java\xD5\x5C", "C:\\jdk"},
        // A separator right after a two-byte character still counts.
        PathCase{"C:\\jdk\\bin\\软\\java.exe", "C:\\jdk\\bi"},
        // A lead byte as the last byte ends the scan without reading past the text.
        PathCase{"C:\\jdk\\bin\\java\xD5", "C:\\jdk"},
        // Only the last separator counts; a path ending in one cuts before it.
        PathCase{"C:\\jdk\\bin\\", "C:\\jdk"},
        // The last separator at byte 6 leaves one byte, at byte 5 none.
        PathCase{"Xabcd\\j", "X"},
        PathCase{"abcd\\j", ""}));

// The last separator by the characters of each code page the system may have: a byte that
// starts a double-byte character in one is a whole character in another.
struct SeparatorCase {
    unsigned codePage;
    const char* path;
    Text::size_type expected;
};

void PrintTo(const SeparatorCase& c, std::ostream* out) {
    *out << c.codePage << " \"" << c.path << '"';
}

class LastBackslashTable : public testing::TestWithParam<SeparatorCase> {};

TEST_P(LastBackslashTable, GoesByTheCharactersOfTheCodePage) {
    EXPECT_EQ(GetParam().expected, LastBackslash(GetParam().path, GetParam().codePage));
}

INSTANTIATE_TEST_SUITE_P(
    CodePages, LastBackslashTable,
    testing::Values(
        // \xD5\x5C is 誠 in code page 936, "Õ\" in 1252.
        SeparatorCase{936, "C:\\jdk\\bin\\java\xD5\x5C", 10},
        SeparatorCase{1252, "C:\\jdk\\bin\\java\xD5\x5C", 16},
        // é ends a folder name: in 1252 the separator after it is a separator.
        SeparatorCase{936, "C:\\caf\xE9\\java.exe", 2},
        SeparatorCase{1252, "C:\\caf\xE9\\java.exe", 7},
        // 中 in UTF-8 is three bytes, the last of them 0xAD.
        SeparatorCase{CP_UTF8, "C:\\\xE4\xB8\xAD\\bin", 6},
        // 0x80 is a character of its own in code page 936 (the euro sign), no lead byte.
        SeparatorCase{936, "C:\\a\x80\\b", 5},
        SeparatorCase{936, "", Text::npos},
        SeparatorCase{1252, "java.exe", Text::npos}));

// DeriveJdkFolder with the system's own code page: this runs in the usual code page 936 and
// again in 1252 (folder_selection_code_page_1252_tests).
struct CodePageCase {
    const char* path;
    const char* in936;
    const char* in1252;
};

void PrintTo(const CodePageCase& c, std::ostream* out) {
    *out << '"' << c.path << '"';
}

class DeriveJdkFolderInThisCodePage : public testing::TestWithParam<CodePageCase> {};

TEST_P(DeriveJdkFolderInThisCodePage, CutsBeforeTheSystemsLastSeparator) {
    const UINT codePage = GetACP();
    ASSERT_TRUE(codePage == 936 || codePage == 1252) << "no expectation for code page " << codePage;
    EXPECT_EQ(Text(codePage == 936 ? GetParam().in936 : GetParam().in1252), DeriveJdkFolder(GetParam().path));
}

INSTANTIATE_TEST_SUITE_P(
    Paths, DeriveJdkFolderInThisCodePage,
    testing::Values(CodePageCase{"C:\\Java\\jdk-17\\bin\\java.exe", "C:\\Java\\jdk-17", "C:\\Java\\jdk-17"},
                    // C:\Java\café\java.exe in 1252
                    CodePageCase{"C:\\Java\\caf\xE9\\java.exe", "C:\\", "C:\\Java\\"},
                    CodePageCase{"D:\\\xD5\x5C\\bin\\java.exe", "D:\\\xD5\x5C", "D:\\\xD5\x5C"}));

struct FolderCase {
    const wchar_t* modulePath;
    const wchar_t* folder;
};

void PrintTo(const FolderCase& c, std::ostream* out) {
    *out << testing::PrintToString(std::wstring(c.modulePath));
}

class ExecutableFolderTable : public testing::TestWithParam<FolderCase> {};

TEST_P(ExecutableFolderTable, CutsBeforeTheLastSeparator) {
    EXPECT_EQ(std::wstring(GetParam().folder), ExecutableFolder(GetParam().modulePath));
}

INSTANTIATE_TEST_SUITE_P(
    Paths, ExecutableFolderTable,
    testing::Values(FolderCase{L"C:\\Tools\\Kestrune\\kestrune.exe", L"C:\\Tools\\Kestrune"},
                    FolderCase{L"D:\\软件\\kestrune.exe", L"D:\\软件"},
                    FolderCase{L"D:\\下载\\誠.exe", L"D:\\下载"},
                    // Characters the ANSI code page lacks are kept as they are.
                    FolderCase{L"D:\\\uD55C\uAD6D\\kestrune.exe", L"D:\\\uD55C\uAD6D"},
                    FolderCase{L"C:\\kestrune.exe", L"C:\\"},
                    FolderCase{L"\\\\server\\share\\kestrune.exe", L"\\\\server\\share"},
                    FolderCase{L"kestrune.exe", L""}));

}  // namespace
