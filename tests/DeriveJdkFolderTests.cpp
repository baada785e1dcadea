#include "DeriveJdkFolder.h"
#include "ExecutableFolder.h"

#include <gtest/gtest.h>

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
