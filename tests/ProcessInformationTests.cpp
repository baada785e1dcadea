#include "CodePage936.h"
#include "EnvironmentStore.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

struct HandleCloser {
    void operator()(HANDLE handle) const { CloseHandle(handle); }
};
using UniqueHandle = std::unique_ptr<void, HandleCloser>;

std::wstring Wide(const Text& text) {
    const int length = static_cast<int>(text.size());
    const int needed = MultiByteToWideChar(CP_ACP, 0, text.data(), length, nullptr, 0);
    std::wstring wide(static_cast<size_t>(needed), L'\0');
    if (needed > 0) MultiByteToWideChar(CP_ACP, 0, text.data(), length, &wide[0], needed);
    return wide;
}

Text FromHex(const std::string& hex) {
    Text bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    }
    return bytes;
}

void RemoveTree(const std::wstring& directory) {
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW((directory + L"\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            const std::wstring name = found.cFileName;
            if (name == L"." || name == L"..") continue;
            const std::wstring path = directory + L"\\" + name;
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                RemoveTree(path);
            } else {
                DeleteFileW(path.c_str());
            }
        } while (FindNextFileW(search, &found));
        FindClose(search);
    }
    RemoveDirectoryW(directory.c_str());
}

// A fresh directory under the temporary folder, removed with everything in it at the end.
class ScratchDirectory {
public:
    ScratchDirectory() {
        char temp[MAX_PATH];
        GetTempPathA(MAX_PATH, temp);
        for (int serial = 1;; ++serial) {
            path_ = Text(temp) + "kestrune-" + std::to_string(GetCurrentProcessId()) + "-" +
                    std::to_string(serial);
            if (CreateDirectoryA(path_.c_str(), nullptr) || GetLastError() != ERROR_ALREADY_EXISTS) break;
        }
    }
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;
    ~ScratchDirectory() { RemoveTree(Wide(path_)); }

    const Text& Path() const { return path_; }

    // Creates the folders below this one that make up a path of exactly length bytes
    // (this folder's own path when length is 0); "" when they cannot be created.
    // Double-byte names keep the path far shorter than MAX_PATH in characters.
    Text DirectoryOfLength(size_t length) const {
        Text path = path_;
        if (length != 0 && length < path.size() + 2) return {};
        while (path.size() < length) {
            size_t segment = std::min<size_t>(length - path.size() - 1, 60);
            if (length - path.size() - 1 - segment == 1) segment -= 2;  // room for "\x" at least
            Text name;
            while (name.size() + 2 <= segment) name += "深";
            if (name.size() < segment) name += 'x';
            path += "\\" + name;
            if (!CreateDirectoryA(path.c_str(), nullptr)) return {};
        }
        return path;
    }

private:
    Text path_;
};

// What the child printed: its code page, its command-line answer and its other answers.
struct ChildAnswers {
    bool complete = false;
    UINT codePage = 0;
    int count = -1;
    TextList args;
    std::map<std::string, Text> texts;  // directory, path, name, defaultName, comspec
};

ChildAnswers ParseAnswers(const std::string& output) {
    ChildAnswers answers;
    size_t start = 0;
    while (start < output.size()) {
        size_t end = output.find('\n', start);
        if (end == std::string::npos) break;  // a line still being written
        std::string line = output.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const size_t equals = line.find('=');
        if (equals == std::string::npos) continue;
        const std::string key = line.substr(0, equals);
        const std::string value = line.substr(equals + 1);
        if (key == "acp") {
            answers.codePage = static_cast<UINT>(std::stoul(value));
        } else if (key == "count") {
            answers.count = std::stoi(value);
        } else if (key == "arg") {
            answers.args.push_back(FromHex(value));
        } else if (key == "end") {
            answers.complete = true;
        } else {
            answers.texts[key] = FromHex(value);
        }
    }
    return answers;
}

std::string ReadWholeFile(const std::wstring& path) {
    const UniqueHandle file(CreateFileW(path.c_str(), GENERIC_READ,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                        nullptr, OPEN_EXISTING, 0, nullptr));
    std::string content;
    if (file.get() == INVALID_HANDLE_VALUE) return content;
    char chunk[4096];
    DWORD read = 0;
    while (ReadFile(file.get(), chunk, sizeof chunk, &read, nullptr) && read > 0) content.append(chunk, read);
    return content;
}

// Changes to the child's environment: a value replaces the variable, no value removes it.
using EnvironmentChanges = std::vector<std::pair<std::wstring, std::optional<std::wstring>>>;

std::vector<wchar_t> EnvironmentBlock(const EnvironmentChanges& changes) {
    std::vector<std::wstring> entries;
    const LPWCH strings = GetEnvironmentStringsW();
    for (const wchar_t* entry = strings; *entry != L'\0'; entry += wcslen(entry) + 1) {
        entries.emplace_back(entry);
    }
    FreeEnvironmentStringsW(strings);
    for (const auto& [name, value] : changes) {
        for (auto entry = entries.begin(); entry != entries.end();) {
            const bool same = _wcsnicmp(entry->c_str(), name.c_str(), name.size()) == 0 &&
                              (*entry)[name.size()] == L'=';
            entry = same ? entries.erase(entry) : entry + 1;
        }
        if (value) entries.push_back(name + L"=" + *value);
    }
    std::vector<wchar_t> block;
    for (const std::wstring& entry : entries) {
        block.insert(block.end(), entry.c_str(), entry.c_str() + entry.size() + 1);
    }
    block.push_back(L'\0');
    return block;
}

// Runs application with commandLine and the changed environment, and collects the answers
// it prints. For a Unix program started from Windows (see RunChildInOtherLocale) Wine
// connects a file, but not a pipe, as its output, and only when the program may share the
// console (no CREATE_NO_WINDOW); it hands back no process to wait for, so the answers are
// awaited until they are complete.
ChildAnswers RunProgram(const ScratchDirectory& scratch, const std::wstring& application,
                        std::wstring commandLine, const EnvironmentChanges& changes) {
    const std::wstring outputPath = Wide(scratch.Path()) + L"\\answers.txt";
    SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
    UniqueHandle output(CreateFileW(outputPath.c_str(), GENERIC_WRITE,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, &inherit,
                                    CREATE_ALWAYS, 0, nullptr));
    if (output.get() == INVALID_HANDLE_VALUE) {
        output.release();
        ADD_FAILURE() << "cannot create the answers file";
        return {};
    }

    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = output.get();
    startup.hStdError = output.get();
    std::vector<wchar_t> environment = EnvironmentBlock(changes);
    PROCESS_INFORMATION process = {};
    if (!CreateProcessW(application.c_str(), &commandLine[0], nullptr, nullptr, TRUE,
                        CREATE_UNICODE_ENVIRONMENT, environment.data(), nullptr,
                        &startup, &process)) {
        ADD_FAILURE() << "cannot start the child, error " << GetLastError();
        return {};
    }
    const UniqueHandle processHandle(process.hProcess);
    const UniqueHandle threadHandle(process.hThread);
    output.reset();
    if (process.hProcess != nullptr) WaitForSingleObject(process.hProcess, 60000);

    ChildAnswers answers;
    for (int wait = 0; wait < 600; ++wait) {
        answers = ParseAnswers(ReadWholeFile(outputPath));
        if (answers.complete) break;
        Sleep(100);
    }
    EXPECT_TRUE(answers.complete) << "the child did not answer";
    return answers;
}

std::wstring ChildProgram() {
    wchar_t self[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, self, MAX_PATH);
    const std::wstring path(self, length);
    return path.substr(0, path.rfind(L'\\') + 1) + L"process_information_child.exe";
}

// Runs the program at exe with the command line `"exe" arguments`.
ChildAnswers RunChild(const std::wstring& exe, const std::wstring& arguments) {
    ScratchDirectory scratch;
    std::wstring commandLine = L"\"" + exe + L"\"";
    if (!arguments.empty()) commandLine += L" " + arguments;
    return RunProgram(scratch, exe, commandLine, {});
}

// Wine gives a process the ANSI code page of the Unix locale that it starts in, and a
// Windows program started by another one inherits its parent's Unix locale whatever its
// environment block says. A Unix program started from Windows does get the environment
// block as its own, so the child is started through Wine's loader in a locale whose code
// page is not 936.
ChildAnswers RunChildInOtherLocale(const std::wstring& arguments) {
    using DosFileName = wchar_t*(__cdecl*)(const char*);
    const FARPROC exported =
        GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_dos_file_name");
    char loader[MAX_PATH] = "";
    if (exported == nullptr || GetEnvironmentVariableA("WINELOADER", loader, MAX_PATH) == 0) {
        ADD_FAILURE() << "this test runs under Wine";
        return {};
    }
    const auto dosFileName = reinterpret_cast<DosFileName>(reinterpret_cast<void*>(exported));
    wchar_t* dosLoader = dosFileName(loader);
    if (dosLoader == nullptr) {
        ADD_FAILURE() << "no Windows path for " << loader;
        return {};
    }
    const std::wstring application = dosLoader;
    HeapFree(GetProcessHeap(), 0, dosLoader);
    ScratchDirectory scratch;
    return RunProgram(scratch, application, L"wine \"" + ChildProgram() + L"\" " + arguments,
                      {{L"LC_ALL", L"C.UTF-8"}});
}

// The bytes of 中文 in code page 936, written out so they do not depend on the compiler.
const Text kChineseGbk = "\xD6\xD0\xCE\xC4";

}  // namespace

struct ConversionCase {
    const char* name;
    const wchar_t* source;
    int length;
    Text expected;
};

void PrintTo(const ConversionCase& c, std::ostream* os) { *os << c.name; }

class ConvertToCodePage936Test : public testing::TestWithParam<ConversionCase> {};

TEST_P(ConvertToCodePage936Test, ConvertsLengthCharacters) {
    const ConversionCase& c = GetParam();
    EXPECT_EQ(c.expected, ConvertToCodePage936(c.source, c.length));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ConvertToCodePage936Test,
    testing::Values(ConversionCase{"Empty", L"", 0, ""},
                    ConversionCase{"LengthZeroOfLongerText", L"abc", 0, ""},
                    ConversionCase{"Chinese", L"\x4E2D\x6587", 2, kChineseGbk},
                    ConversionCase{"OnlyLengthCharacters", L"\x4E2D\x6587", 1, "\xD6\xD0"},
                    ConversionCase{"EndsAtFirstNul", L"a\0b", 3, "a"},
                    ConversionCase{"Unrepresentable", L"x\x0E01", 2, "x?"}),
    [](const testing::TestParamInfo<ConversionCase>& info) { return std::string(info.param.name); });

struct CommandLineCase {
    const char* name;
    const wchar_t* arguments;
    TextList expected;
};

void PrintTo(const CommandLineCase& c, std::ostream* os) { *os << c.name; }

class ReadCommandLineTest : public testing::TestWithParam<CommandLineCase> {};

TEST_P(ReadCommandLineTest, ReplacesTheListWithTheArgumentsInCodePage936) {
    const CommandLineCase& c = GetParam();
    const ChildAnswers answers = RunChild(ChildProgram(), c.arguments);
    EXPECT_EQ(936u, answers.codePage);
    EXPECT_EQ(static_cast<int>(c.expected.size()), answers.count);
    EXPECT_EQ(c.expected, answers.args);  // the five texts that the child's list held are gone
}

INSTANTIATE_TEST_SUITE_P(
    CommandLines, ReadCommandLineTest,
    testing::Values(
        CommandLineCase{"ThreeArgumentsLastEmpty", L"one \x4E2D\x6587 \"\"", {"one", kChineseGbk, ""}},
        CommandLineCase{"ProgramPathOnly", L"", {}},
        CommandLineCase{"TwoArgumentsReplaceFive", L"alpha \"b c\"", {"alpha", "b c"}}),
    [](const testing::TestParamInfo<CommandLineCase>& info) { return std::string(info.param.name); });

// shell32 and shlwapi are loaded at their first use, not imported. A library that cannot
// be loaded fails its operations as their other failures do, and the program goes on. Wine
// is told not to load them for a copy of the child under a name of its own.
class AppDllsDisabled {
public:
    AppDllsDisabled(const std::wstring& exeName, std::initializer_list<const wchar_t*> dlls)
        : key_(L"Software\\Wine\\AppDefaults\\" + exeName) {
        HKEY overrides = nullptr;
        if (RegCreateKeyExW(HKEY_CURRENT_USER, (key_ + L"\\DllOverrides").c_str(), 0, nullptr, 0, KEY_SET_VALUE,
                            nullptr, &overrides, nullptr) != ERROR_SUCCESS) {
            return;
        }
        // An empty load order disables the DLL.
        for (const wchar_t* dll : dlls) RegSetValueExW(overrides, dll, 0, REG_SZ, reinterpret_cast<const BYTE*>(L""), sizeof(wchar_t));
        RegCloseKey(overrides);
    }
    AppDllsDisabled(const AppDllsDisabled&) = delete;
    AppDllsDisabled& operator=(const AppDllsDisabled&) = delete;
    ~AppDllsDisabled() { RegDeleteTreeW(HKEY_CURRENT_USER, key_.c_str()); }

private:
    std::wstring key_;
};

TEST(LibrariesLoadedAtFirstUse, OperationsWhoseLibraryCannotBeLoadedFailAsUsual) {
    ScratchDirectory scratch;
    const std::wstring copy = Wide(scratch.Path()) + L"\\kestrune-without-libraries.exe";
    ASSERT_TRUE(CopyFileW(ChildProgram().c_str(), copy.c_str(), FALSE)) << GetLastError();
    const AppDllsDisabled disabled(L"kestrune-without-libraries.exe", {L"shell32", L"shlwapi"});

    for (const bool missing : {false, true}) {
        SCOPED_TRACE(missing ? "libraries missing" : "libraries there");
        const ChildAnswers answers = RunChild(missing ? copy : ChildProgram(), L"one two");
        ASSERT_TRUE(answers.complete) << "the child did not finish";
        // shell32: the command line.
        EXPECT_EQ(missing ? 0 : 2, answers.count);
        const TextList expectedArgs = missing ? TextList{} : TextList{"one", "two"};
        EXPECT_EQ(expectedArgs, answers.args);
        // shlwapi: the file name; the full path needs no library.
        EXPECT_EQ(missing ? Text() : Text("process_information_child.exe"), answers.texts.at("name"));
        EXPECT_NE(Text(), answers.texts.at("path"));
        EXPECT_NE(Text(), answers.texts.at("comspec"));
    }
}

TEST(ReadCommandLineCodePage, IsCodePage936UnderAnotherAnsiCodePage) {
    const ChildAnswers answers = RunChildInOtherLocale(L"\x4E2D\x6587");
    EXPECT_NE(0u, answers.codePage);
    EXPECT_NE(936u, answers.codePage);
    EXPECT_EQ(1, answers.count);
    EXPECT_EQ(TextList{kChineseGbk}, answers.args);
}

struct ModulePathCase {
    const char* name;
    size_t pathLength;  // of the executable's full path in bytes; 0: in the scratch directory
    Text fileName;
};

void PrintTo(const ModulePathCase& c, std::ostream* os) { *os << c.name; }

class ReadModulePathTest : public testing::TestWithParam<ModulePathCase> {};

TEST_P(ReadModulePathTest, GivesTheExecutablesPathOrFileName) {
    const ModulePathCase& c = GetParam();
    ScratchDirectory scratch;
    const Text directory =
        scratch.DirectoryOfLength(c.pathLength == 0 ? 0 : c.pathLength - 1 - c.fileName.size());
    ASSERT_FALSE(directory.empty());
    const Text executable = directory + "\\" + c.fileName;
    ASSERT_TRUE(CopyFileW(ChildProgram().c_str(), Wide(executable).c_str(), FALSE)) << GetLastError();

    const ChildAnswers answers = RunChild(Wide(executable), L"");
    EXPECT_EQ(executable, answers.texts.at("path"));
    EXPECT_EQ(c.fileName, answers.texts.at("name"));
    EXPECT_EQ(c.fileName, answers.texts.at("defaultName"));
}

INSTANTIATE_TEST_SUITE_P(
    Executables, ReadModulePathTest,
    testing::Values(ModulePathCase{"Short", 0, "envset.exe"},
                    ModulePathCase{"ChineseName", 0, "环境.exe"},
                    // the last byte of 誠 in code page 936 is the byte of '\'
                    ModulePathCase{"NameEndingInSecondByteBackslash", 0, "程序誠"},
                    // the first buffer holds 255 bytes and the terminator
                    ModulePathCase{"PathFillingTheFirstBuffer", 255, "envset.exe"},
                    ModulePathCase{"PathOneByteLonger", 256, "envset.exe"},
                    ModulePathCase{"PathLongerThanTheFirstBuffer", 400, "envset.exe"}),
    [](const testing::TestParamInfo<ModulePathCase>& info) { return std::string(info.param.name); });

// Each case changes the current directory of the test process; the fixture puts it back
// before the scratch directory goes, which cannot be removed while it is current.
class ReadCurrentDirectoryTest : public testing::TestWithParam<size_t> {
protected:
    void SetUp() override {
        wchar_t saved[MAX_PATH];
        saved_.assign(saved, GetCurrentDirectoryW(MAX_PATH, saved));
    }
    void TearDown() override { SetCurrentDirectoryW(saved_.c_str()); }

    ScratchDirectory scratch_;

private:
    std::wstring saved_;
};

TEST_P(ReadCurrentDirectoryTest, ComesBackWholeAtAnyLength) {
    const Text directory = scratch_.DirectoryOfLength(GetParam());
    ASSERT_FALSE(directory.empty());
    ASSERT_TRUE(SetCurrentDirectoryA(directory.c_str())) << GetLastError();
    EXPECT_EQ(directory, EnvironmentStore().ReadCurrentDirectory());
}

// The first buffer holds 255 bytes with the terminator.
INSTANTIATE_TEST_SUITE_P(Lengths, ReadCurrentDirectoryTest, testing::Values(0, 254, 255, 256, 400));

// Each case changes COMSPEC in the test process's environment; the fixture puts it back.
class ReadCommandInterpreterTest : public testing::TestWithParam<std::optional<Text>> {
protected:
    void SetUp() override {
        char value[32768];
        const DWORD n = GetEnvironmentVariableA("COMSPEC", value, sizeof value);
        if (n > 0 && n < sizeof value) saved_ = Text(value, n);
    }
    void TearDown() override { SetEnvironmentVariableA("COMSPEC", saved_ ? saved_->c_str() : nullptr); }

private:
    std::optional<Text> saved_;
};

TEST_P(ReadCommandInterpreterTest, GivesTheProcessValueWhole) {
    const std::optional<Text>& value = GetParam();
    ASSERT_TRUE(SetEnvironmentVariableA("COMSPEC", value ? value->c_str() : nullptr));
    EXPECT_EQ(value.value_or(""), EnvironmentStore().ReadCommandInterpreter());
}

// The first buffer holds 256 bytes with the terminator.
INSTANTIATE_TEST_SUITE_P(Values, ReadCommandInterpreterTest,
                         testing::Values(std::nullopt, Text("C:\\windows\\system32\\cmd.exe"),
                                         Text(255, 'c'), Text(256, 'c'),
                                         Text("D:\\工具\\") + Text(300, 'c') + "\\命令.exe"));
