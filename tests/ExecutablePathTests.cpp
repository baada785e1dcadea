// Reading the executable's path through a stand-in for GetModuleFileNameExW that answers in
// either of the two ways Windows' module-name functions answer a buffer that is too small.
#include "ExecutablePath.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// Both keep size - 1 characters and a terminator; GetModuleFileName answers size,
// GetModuleFileNameEx the length copied, size - 1, as a path of exactly that length does.
enum class Cut { AnswersSize, AnswersLengthCopied, Fails };

struct ScriptedModuleName {
    static inline std::wstring path;
    static inline Cut cut = Cut::AnswersSize;
    static inline int calls = 0;

    static DWORD WINAPI Query(HANDLE, HMODULE, LPWSTR name, DWORD size) {
        ++calls;
        if (cut == Cut::Fails) return 0;
        if (path.size() < size) {
            std::copy(path.begin(), path.end(), name);
            name[path.size()] = L'\0';
            return static_cast<DWORD>(path.size());
        }
        std::copy(path.begin(), path.begin() + (size - 1), name);
        name[size - 1] = L'\0';
        return cut == Cut::AnswersSize ? size : size - 1;
    }
};

// A path of the given number of characters: a folder of 深 under C:\ and envset.exe.
std::wstring PathOfCharacters(size_t characters) {
    const std::wstring name = L"\\envset.exe";
    return L"C:\\" + std::wstring(characters - 3 - name.size(), L'\x6DF1') + name;
}

Text Gbk(const std::wstring& path) {
    Text text;
    for (wchar_t ch : path) text += ch == L'\x6DF1' ? Text("深") : Text(1, static_cast<char>(ch));
    return text;
}

struct PathCase {
    const char* name;
    size_t characters;
    Cut cut;
    int queries;
};

void PrintTo(const PathCase& c, std::ostream* out) { *out << c.name; }

class ReadExecutablePathTest : public testing::TestWithParam<PathCase> {};

TEST_P(ReadExecutablePathTest, ComesBackWholeInTheAnsiCodePage) {
    const PathCase& c = GetParam();
    ScriptedModuleName::path = PathOfCharacters(c.characters);
    ScriptedModuleName::cut = c.cut;
    ScriptedModuleName::calls = 0;

    EXPECT_EQ(Gbk(ScriptedModuleName::path), ReadExecutablePath(ScriptedModuleName::Query));
    EXPECT_EQ(c.queries, ScriptedModuleName::calls);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, ReadExecutablePathTest,
    testing::Values(
        // 150 Chinese characters fit 256 characters but not 256 bytes.
        PathCase{"ChineseFitsTheCharactersNotTheBytes", 150, Cut::AnswersSize, 1},
        PathCase{"LongestThatFitsTheFirstBuffer", 254, Cut::AnswersSize, 1},
        PathCase{"FillsTheFirstBufferAnsweringSize", 255, Cut::AnswersSize, 2},
        PathCase{"FillsTheFirstBufferAnsweringTheLength", 255, Cut::AnswersLengthCopied, 2},
        PathCase{"LongerAnsweringSize", 1000, Cut::AnswersSize, 3},
        PathCase{"LongerAnsweringTheLength", 1000, Cut::AnswersLengthCopied, 3}),
    [](const testing::TestParamInfo<PathCase>& info) { return std::string(info.param.name); });

TEST_P(ReadExecutablePathTest, ComesBackWholeInUtf16) {
    ScriptedModuleName::path = PathOfCharacters(GetParam().characters);
    ScriptedModuleName::cut = GetParam().cut;
    EXPECT_EQ(ScriptedModuleName::path, ReadExecutablePathUtf16(ScriptedModuleName::Query));
}

TEST(ReadExecutablePath, FailedQueryGivesTheEmptyText) {
    ScriptedModuleName::path = PathOfCharacters(20);
    ScriptedModuleName::cut = Cut::Fails;
    EXPECT_EQ(Text(), ReadExecutablePath(ScriptedModuleName::Query));
    EXPECT_EQ(std::wstring(), ReadExecutablePathUtf16(ScriptedModuleName::Query));
}

}  // namespace
