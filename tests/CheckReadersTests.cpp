// What kestrune-check reads from Windows: registry values as stored, the environment block of
// a new program (with the userenv functions stood in for), and when it waits for a key.
#include "ConsoleOutput.h"
#include "EnvironmentEntries.h"
#include "NewProcessEnvironment.h"
#include "RawRegistryValue.h"
#include "RegistryVariables.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

namespace {

const std::wstring kScratchKey = L"Software\\KestruneCheckTests";

RawRegistryValue Bytes(DWORD type, const void* data, size_t size) {
    const BYTE* begin = static_cast<const BYTE*>(data);
    return RawRegistryValue{true, type, std::vector<BYTE>(begin, begin + size)};
}

class StoredVariables : public testing::Test {
protected:
    void TearDown() override { RegDeleteTreeW(HKEY_CURRENT_USER, kScratchKey.c_str()); }

    void Set(const wchar_t* name, const RawRegistryValue& value) {
        ASSERT_EQ(ERROR_SUCCESS, WriteRawValue(HKEY_CURRENT_USER, kScratchKey, name, value));
    }
};

TEST_F(StoredVariables, ReadsTypesAndTextAsStored) {
    Set(L"Plain", RawRegistryValue::Text(L"C:\\a"));
    Set(L"Expandable", RawRegistryValue::Text(L"%Java_Home%\\bin", REG_EXPAND_SZ));
    Set(L"NoTerminator", Bytes(REG_SZ, L"C:\\b", 4 * sizeof(wchar_t)));
    Set(L"OddSize", Bytes(REG_EXPAND_SZ, L"C:\\c", 3 * sizeof(wchar_t) + 1));
    Set(L"Embedded", Bytes(REG_SZ, L"a\0b", 4 * sizeof(wchar_t)));
    Set(L"Empty", Bytes(REG_SZ, L"", 0));
    const DWORD number = 7;
    Set(L"Number", Bytes(REG_DWORD, &number, sizeof(number)));
    const std::wstring chinese = L"C:\\工具\\" + std::wstring(5000, L'x');
    Set(L"中文名", RawRegistryValue::Text(chinese));

    std::vector<StoredVariable> variables;
    ASSERT_EQ(ERROR_SUCCESS, ReadStoredVariables(HKEY_CURRENT_USER, kScratchKey.c_str(), variables));
    ASSERT_EQ(8u, variables.size());
    const struct {
        const wchar_t* name;
        StoredType type;
        uint32_t rawType;
        std::wstring text;
    } expected[] = {
        {L"Plain", StoredType::String, REG_SZ, L"C:\\a"},
        {L"expandable", StoredType::ExpandString, REG_EXPAND_SZ, L"%Java_Home%\\bin"},
        {L"NoTerminator", StoredType::String, REG_SZ, L"C:\\b"},
        {L"OddSize", StoredType::ExpandString, REG_EXPAND_SZ, L"C:\\"},
        {L"Embedded", StoredType::String, REG_SZ, L"a"},
        {L"Empty", StoredType::String, REG_SZ, L""},
        {L"Number", StoredType::Other, REG_DWORD, L""},
        {L"中文名", StoredType::String, REG_SZ, chinese},
    };
    for (const auto& e : expected) {
        const StoredVariable* variable = FindVariable(variables, e.name);
        ASSERT_NE(nullptr, variable) << e.rawType;
        EXPECT_EQ(static_cast<int>(e.type), static_cast<int>(variable->type)) << variable->name;
        EXPECT_EQ(e.rawType, variable->rawType) << variable->name;
        EXPECT_EQ(e.text, variable->text) << variable->name;
    }
}

TEST_F(StoredVariables, MissingKeyIsReportedAsSuch) {
    std::vector<StoredVariable> variables = {{L"stale", StoredType::String, 1, L"x"}};
    EXPECT_EQ(ERROR_FILE_NOT_FOUND,
              ReadStoredVariables(HKEY_CURRENT_USER, (kScratchKey + L"\\Missing").c_str(), variables));
    EXPECT_TRUE(variables.empty());
}

// Stand-ins for userenv's functions, with what they were asked.
struct FakeUserenv {
    static const wchar_t* block;
    static DWORD error;
    static int destroyed;
    static LPVOID destroyedBlock;
    static BOOL inherit;
    static HANDLE token;

    static BOOL WINAPI Create(LPVOID* out, HANDLE tokenGiven, BOOL inheritGiven) {
        token = tokenGiven;
        inherit = inheritGiven;
        if (block == nullptr) {
            SetLastError(error);
            return FALSE;
        }
        *out = const_cast<wchar_t*>(block);
        return TRUE;
    }
    static BOOL WINAPI Destroy(LPVOID given) {
        ++destroyed;
        destroyedBlock = given;
        return TRUE;
    }
    static void Reset(const wchar_t* blockToGive, DWORD errorToGive = 0) {
        block = blockToGive;
        error = errorToGive;
        destroyed = 0;
        destroyedBlock = nullptr;
        inherit = TRUE;
        token = nullptr;
    }
};
const wchar_t* FakeUserenv::block = nullptr;
DWORD FakeUserenv::error = 0;
int FakeUserenv::destroyed = 0;
LPVOID FakeUserenv::destroyedBlock = nullptr;
BOOL FakeUserenv::inherit = TRUE;
HANDLE FakeUserenv::token = nullptr;

const EnvironmentBlockFunctions kFake = {FakeUserenv::Create, FakeUserenv::Destroy};

TEST(NewProcessEnvironment, AsksForTheUsersOwnEnvironmentAndFreesIt) {
    static const wchar_t block[] = L"Path=C:\\a\0Java_Home=C:\\jdk\0\0";
    FakeUserenv::Reset(block);
    std::vector<EnvironmentEntry> entries;
    ASSERT_EQ(static_cast<DWORD>(ERROR_SUCCESS), ReadNewProcessEnvironment(kFake, entries));
    EXPECT_EQ(FALSE, FakeUserenv::inherit) << "not this process's own environment";
    EXPECT_NE(nullptr, FakeUserenv::token) << "the user's token";
    ASSERT_EQ(2u, entries.size());
    EXPECT_EQ(L"C:\\jdk", *FindEntry(entries, L"JAVA_HOME"));
    EXPECT_EQ(1, FakeUserenv::destroyed);
    EXPECT_EQ(block, FakeUserenv::destroyedBlock);
}

TEST(NewProcessEnvironment, FailuresGiveTheirError) {
    std::vector<EnvironmentEntry> entries = {{L"stale", L"x"}};
    FakeUserenv::Reset(nullptr, ERROR_NO_SUCH_LOGON_SESSION);
    EXPECT_EQ(static_cast<DWORD>(ERROR_NO_SUCH_LOGON_SESSION), ReadNewProcessEnvironment(kFake, entries));
    EXPECT_TRUE(entries.empty());
    EXPECT_EQ(0, FakeUserenv::destroyed);

    FakeUserenv::Reset(nullptr, ERROR_SUCCESS);
    EXPECT_EQ(static_cast<DWORD>(ERROR_GEN_FAILURE), ReadNewProcessEnvironment(kFake, entries))
        << "a failure without an error is still one";

    EXPECT_EQ(static_cast<DWORD>(ERROR_PROC_NOT_FOUND), ReadNewProcessEnvironment({}, entries))
        << "userenv.dll could not be loaded";
}

TEST(NewProcessEnvironment, SystemFunctionsBuildAFreshEnvironment) {
    ASSERT_TRUE(SetEnvironmentVariableW(L"KESTRUNE_CHECK_OWN_VARIABLE", L"1"));
    const EnvironmentBlockFunctions functions = SystemEnvironmentBlockFunctions();
    ASSERT_NE(nullptr, functions.create);
    ASSERT_NE(nullptr, functions.destroy);
    std::vector<EnvironmentEntry> entries;
    ASSERT_EQ(static_cast<DWORD>(ERROR_SUCCESS), ReadNewProcessEnvironment(functions, entries));
    EXPECT_NE(nullptr, FindEntry(entries, L"SystemRoot"));
    EXPECT_NE(nullptr, FindEntry(entries, L"Path"));
    EXPECT_EQ(nullptr, FindEntry(entries, L"KESTRUNE_CHECK_OWN_VARIABLE")) << "inherited from this process";
    SetEnvironmentVariableW(L"KESTRUNE_CHECK_OWN_VARIABLE", nullptr);
}

TEST(ConsoleWait, OnlyForAConsoleOfItsOwn) {
    const struct {
        DWORD processes;
        bool input;
        bool output;
        bool wait;
    } cases[] = {
        {1, true, true, true},    // double-click: a new console for this program alone
        {2, true, true, false},   // started from a command prompt, which keeps the console open
        {1, true, false, false},  // output to a file or pipe
        {1, false, true, false},  // input from a file: no key could come
        {0, false, false, false}, // no console at all
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.wait, ConsoleIsOwn(c.processes, c.input, c.output))
            << c.processes << " " << c.input << " " << c.output;
    }
}

}  // namespace
