// The stand-in's registry backend against this prefix's registry: where each scope lives,
// how values are stored and read back, counting, listing, removal, and the refusal of
// machine-wide changes without administrator rights.
#include "MachineWriteRights.h"
#include "RawRegistryValue.h"
#include "RegistryBackend.h"
#include "StandInSettings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using testing::Contains;

namespace {

// The machine scope's variables live under HKEY_LOCAL_MACHINE at this path, and the user scope's
// under HKEY_CURRENT_USER\Environment; tests check the raw values there.
const std::wstring kMachinePath = L"System\\CurrentControlSet\\Control\\Session Manager\\Environment";
const std::wstring kUserPath = L"Environment";
// Test-only names, each saved and restored in both scopes by the fixture.
constexpr wchar_t kName[] = L"KestruneBackendTest";
constexpr wchar_t kOtherName[] = L"KestruneBackendTest2";

// Each test may change the two test variables in both scopes; they are put back after it.
class RegistryBackendTest : public testing::Test {
protected:
    // This rights callback always grants, so machine-wide changes go through; the refusal test
    // builds its own backend.
    RegistryBackend backend{[] { return true; }};

private:
    // Each member reads the raw value when the fixture is built, and its destructor writes it back
    // or deletes a value that was absent.
    SavedRegistryValue machine_{HKEY_LOCAL_MACHINE, kMachinePath, kName};
    SavedRegistryValue machineOther_{HKEY_LOCAL_MACHINE, kMachinePath, kOtherName};
    SavedRegistryValue user_{HKEY_CURRENT_USER, kUserPath, kName};
    SavedRegistryValue userOther_{HKEY_CURRENT_USER, kUserPath, kOtherName};
};

// The sentinel shows a Read that leaves value untouched as "(unset)" rather than as an empty text.
std::wstring ReadThrough(VariableBackend& backend, const std::wstring& scope, const std::wstring& name) {
    std::wstring value = L"(unset)";
    EXPECT_TRUE(SUCCEEDED(backend.Read(scope, name, value)));
    return value;
}

// The number is read from the variant even when the VT_I4 check fails, since EXPECT does not stop
// the test.
LONG CountThrough(VariableBackend& backend, const std::wstring& scope) {
    VariantValue count;
    EXPECT_TRUE(SUCCEEDED(backend.Count(scope, count)));
    EXPECT_EQ(VT_I4, count.Type());
    return V_I4(count.Get());
}

// Each element is a BSTR of the form name=value; its length comes from SysStringLen, so embedded
// NULs are kept. codeAt must stay kNowhere after a successful listing.
std::vector<std::wstring> ListThrough(VariableBackend& backend, const std::wstring& scope) {
    Listing listing;
    EXPECT_TRUE(SUCCEEDED(backend.List(scope, listing)));
    EXPECT_EQ(Listing::kNowhere, listing.codeAt);
    std::vector<std::wstring> entries;
    for (const VariantValue& element : listing.elements) {
        EXPECT_EQ(VT_BSTR, element.Type());
        entries.emplace_back(V_BSTR(element.Get()), SysStringLen(V_BSTR(element.Get())));
    }
    return entries;
}

struct ScopeCase {
    const wchar_t* scope;
    HKEY root;
    // Points at one of the path constants above.
    const std::wstring* path;
};

// A REG_DWORD made from the number's in-memory bytes, for data that is not text.
RawRegistryValue Number(DWORD number) {
    const BYTE* bytes = reinterpret_cast<const BYTE*>(&number);
    return RawRegistryValue{true, REG_DWORD, {bytes, bytes + sizeof(number)}};
}

// Drops the NUL that Text adds: L"ab" goes from 6 bytes to 4.
RawRegistryValue WithoutNul(RawRegistryValue value) {
    value.bytes.resize(value.bytes.size() - sizeof(wchar_t));
    return value;
}

class ScopeKeys : public RegistryBackendTest, public testing::WithParamInterface<ScopeCase> {};

}  // namespace

// Every spelling of a scope must open, write to that scope's own key and read the same text back.
TEST_P(ScopeKeys, WriteAndReadGoToTheScopesKey) {
    const ScopeCase& c = GetParam();
    const std::wstring value = std::wstring(L"C:\\written\\through\\") + c.scope;
    ASSERT_TRUE(SUCCEEDED(backend.OpenScope(c.scope)));
    ASSERT_TRUE(SUCCEEDED(backend.Write(c.scope, kName, value)));
    EXPECT_EQ(value, ReadRawValue(c.root, *c.path, kName).AsText());
    EXPECT_EQ(value, ReadThrough(backend, c.scope, kName));
}

// Scope names match in any letter case.
INSTANTIATE_TEST_SUITE_P(NamesWithoutLetterCase, ScopeKeys,
                         testing::Values(ScopeCase{L"system", HKEY_LOCAL_MACHINE, &kMachinePath},
                                         ScopeCase{L"SYSTEM", HKEY_LOCAL_MACHINE, &kMachinePath},
                                         ScopeCase{L"System", HKEY_LOCAL_MACHINE, &kMachinePath},
                                         ScopeCase{L"user", HKEY_CURRENT_USER, &kUserPath},
                                         ScopeCase{L"User", HKEY_CURRENT_USER, &kUserPath}));

TEST_F(RegistryBackendTest, OtherScopesAreUnknown) {
    // Only "system" and "user" are known: an empty name, another word, a longer word and a leading
    // space each give E_INVALIDARG from all six operations.
    for (const wchar_t* scope : {L"", L"Process", L"Volatile", L"systemx", L" system"}) {
        SCOPED_TRACE(testing::Message() << "scope \"" << std::string(scope, scope + wcslen(scope)) << "\"");
        std::wstring value;
        VariantValue count;
        Listing listing;
        EXPECT_EQ(E_INVALIDARG, backend.OpenScope(scope));
        EXPECT_EQ(E_INVALIDARG, backend.Read(scope, kName, value));
        EXPECT_EQ(E_INVALIDARG, backend.Write(scope, kName, L"x"));
        EXPECT_EQ(E_INVALIDARG, backend.Remove(scope, kName));
        EXPECT_EQ(E_INVALIDARG, backend.Count(scope, count));
        EXPECT_EQ(E_INVALIDARG, backend.List(scope, listing));
    }
    // The refused Write reached no registry key.
    EXPECT_FALSE(ReadRawValue(HKEY_LOCAL_MACHINE, kMachinePath, kName).exists);
}

TEST_F(RegistryBackendTest, ValueWithPercentIsStoredExpandableOthersPlain) {
    const struct {
        std::wstring value;
        DWORD type;
    } cases[] = {
        {L"%Java_Home%\\bin;%Java_Home%\\jre\\bin;", REG_EXPAND_SZ},
        {L"100%", REG_EXPAND_SZ},
        {L"C:\\Java\\jdk1.8.0_241", REG_SZ},
        {L"", REG_SZ},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "value of " << c.value.size() << " characters, type " << c.type);
        ASSERT_TRUE(SUCCEEDED(backend.Write(L"system", kName, c.value)));
        const RawRegistryValue stored = ReadRawValue(HKEY_LOCAL_MACHINE, kMachinePath, kName);
        EXPECT_EQ(c.type, stored.type);
        // The string and its terminating NUL, nothing else.
        EXPECT_EQ(RawRegistryValue::Text(c.value, c.type).bytes, stored.bytes);
    }
}

// Reads give the stored text as it is: references stay unexpanded, 8 KB comes back whole, a value
// without its NUL reads whole, and an embedded NUL ends the text.
TEST_F(RegistryBackendTest, ReadsValuesAsStoredWholeAndUnexpanded) {
    const std::wstring chinese = L"C:\\程序\\甲骨文\\jdk;D:\\工具\\bin;";
    std::wstring longPath;
    while (longPath.size() < 8192) longPath += L"C:\\Program Files\\Some Tool " + std::to_wstring(longPath.size()) + L";";
    const struct {
        const char* what;
        RawRegistryValue stored;
        std::wstring read;
    } cases[] = {
        {"a reference", RawRegistryValue::Text(L"%SystemRoot%\\system32", REG_EXPAND_SZ), L"%SystemRoot%\\system32"},
        {"Chinese folders", RawRegistryValue::Text(chinese), chinese},
        {"8 KB", RawRegistryValue::Text(longPath, REG_EXPAND_SZ), longPath},
        {"no terminating NUL", WithoutNul(RawRegistryValue::Text(L"ab")), L"ab"},
        {"an embedded NUL", RawRegistryValue::Text(std::wstring(L"ab\0cd", 5)), L"ab"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Written raw, past the backend, so bytes that the backend never writes itself can be
        // stored.
        ASSERT_EQ(ERROR_SUCCESS, WriteRawValue(HKEY_LOCAL_MACHINE, kMachinePath, kName, c.stored));
        EXPECT_EQ(c.read, ReadThrough(backend, L"system", kName));
    }
}

// A variable that is absent in either scope is not an error; it reads as empty.
TEST_F(RegistryBackendTest, AbsentVariableReadsEmptyWithSuccess) {
    EXPECT_EQ(L"", ReadThrough(backend, L"system", kName));
    EXPECT_EQ(L"", ReadThrough(backend, L"user", kName));
}

// A REG_DWORD cannot be read as text: Read fails and leaves value empty, yet List still shows the
// name with an empty value part.
TEST_F(RegistryBackendTest, ValueThatIsNoTextFailsToRead) {
    ASSERT_EQ(ERROR_SUCCESS, WriteRawValue(HKEY_LOCAL_MACHINE, kMachinePath, kName, Number(7)));
    std::wstring value = L"(unset)";
    EXPECT_TRUE(FAILED(backend.Read(L"system", kName, value)));
    EXPECT_EQ(L"", value);
    EXPECT_THAT(ListThrough(backend, L"system"), Contains(std::wstring(kName) + L"="));
}

// The second write replaces the first instead of adding a value, and a third spelling removes the
// one registry value.
TEST_F(RegistryBackendTest, NamesMatchWithoutLetterCase) {
    ASSERT_TRUE(SUCCEEDED(backend.Write(L"system", kName, L"first")));
    ASSERT_TRUE(SUCCEEDED(backend.Write(L"system", L"KESTRUNEBACKENDTEST", L"second")));
    EXPECT_EQ(L"second", ReadThrough(backend, L"system", L"kestrunebackendtest"));
    ASSERT_TRUE(SUCCEEDED(backend.Remove(L"system", L"kestruneBackendTest")));
    EXPECT_FALSE(ReadRawValue(HKEY_LOCAL_MACHINE, kMachinePath, kName).exists);
}

TEST_F(RegistryBackendTest, CountAndListFollowWritesAndRemovals) {
    for (const wchar_t* scope : {L"system", L"user"}) {
        SCOPED_TRACE(scope[0] == L's' ? "system" : "user");
        // before counts whatever variables the prefix already holds, so only the changes are
        // checked.
        const LONG before = CountThrough(backend, scope);
        ASSERT_TRUE(SUCCEEDED(backend.Write(scope, kName, L"one")));
        ASSERT_TRUE(SUCCEEDED(backend.Write(scope, kOtherName, L"%two%")));
        EXPECT_EQ(before + 2, CountThrough(backend, scope));
        const std::vector<std::wstring> entries = ListThrough(backend, scope);
        EXPECT_EQ(static_cast<size_t>(before + 2), entries.size());
        EXPECT_THAT(entries, Contains(std::wstring(kName) + L"=one"));
        // The "%" reference is listed as stored, not expanded.
        EXPECT_THAT(entries, Contains(std::wstring(kOtherName) + L"=%two%"));

        ASSERT_TRUE(SUCCEEDED(backend.Remove(scope, kName)));
        EXPECT_EQ(before + 1, CountThrough(backend, scope));
        const std::vector<std::wstring> after = ListThrough(backend, scope);
        // Only the removed entry must be gone; the other test variable stays.
        EXPECT_EQ(std::find(after.begin(), after.end(), std::wstring(kName) + L"=one"), after.end());
    }
}

TEST_F(RegistryBackendTest, RemovingAnAbsentVariableFails) {
    // Unlike WriteRawValue, which treats an absent value as success, the backend reports the
    // absence.
    EXPECT_EQ(HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND), backend.Remove(L"system", kName));
    EXPECT_EQ(HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND), backend.Remove(L"user", kName));
}

// The callback is asked once for each machine-wide change: three refused calls make asked 3, and
// the user-scope changes leave it at 3.
TEST_F(RegistryBackendTest, WithoutRightsMachineWideChangesAreRefusedAndNothingChanges) {
    int asked = 0;
    RegistryBackend refusing([&asked] {
        ++asked;
        return false;
    });
    ASSERT_EQ(ERROR_SUCCESS,
              WriteRawValue(HKEY_LOCAL_MACHINE, kMachinePath, kName, RawRegistryValue::Text(L"before")));
    EXPECT_EQ(E_ACCESSDENIED, refusing.Write(L"system", kName, L"after"));
    EXPECT_EQ(E_ACCESSDENIED, refusing.Write(L"System", kOtherName, L"new"));
    EXPECT_EQ(E_ACCESSDENIED, refusing.Remove(L"SYSTEM", kName));
    EXPECT_EQ(3, asked);
    // The refused calls changed neither value: the old bytes stay and the other name is still
    // absent.
    EXPECT_EQ(RawRegistryValue::Text(L"before").bytes, ReadRawValue(HKEY_LOCAL_MACHINE, kMachinePath, kName).bytes);
    EXPECT_FALSE(ReadRawValue(HKEY_LOCAL_MACHINE, kMachinePath, kOtherName).exists);
    // Reading the machine scope needs no rights and asks nothing.
    EXPECT_EQ(L"before", ReadThrough(refusing, L"system", kName));

    // The user's own variables need no rights.
    EXPECT_TRUE(SUCCEEDED(refusing.Write(L"user", kName, L"mine")));
    EXPECT_EQ(L"mine", ReadRawValue(HKEY_CURRENT_USER, kUserPath, kName).AsText());
    EXPECT_TRUE(SUCCEEDED(refusing.Remove(L"user", kName)));
    EXPECT_EQ(3, asked);
}

// The prefix's set-up decides the rights: Wine's user is an administrator, and the
// stand-in's StandardUser value makes it act as one without those rights.
class MachineWriteRightsTest : public testing::Test {
    // Keeps the StandardUser setting as it was and puts it back after each test that changes it.
    SavedRegistryValue setting_{HKEY_LOCAL_MACHINE, kStandInSettingsKey, kStandardUserValue};
};

TEST_F(MachineWriteRightsTest, WinesUserIsAnAdministrator) {
    EXPECT_TRUE(IsAdministrator());
}

// Only a REG_DWORD other than 0 takes the rights away; the text "1" counts like no value at all.
TEST_F(MachineWriteRightsTest, StandardUserValueTakesTheRightsAway) {
    const struct {
        const char* what;
        RawRegistryValue setting;
        bool mayWrite;
    } cases[] = {
        {"no value", RawRegistryValue{}, true},
        {"0", Number(0), true},
        {"1", Number(1), false},
        {"2", Number(2), false},
        {"a text, not a number", RawRegistryValue::Text(L"1"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(ERROR_SUCCESS, WriteRawValue(HKEY_LOCAL_MACHINE, kStandInSettingsKey, kStandardUserValue, c.setting));
        EXPECT_EQ(!c.mayWrite, SimulatesStandardUser());
        EXPECT_EQ(c.mayWrite, MayWriteMachineVariables());
    }
}

TEST_F(MachineWriteRightsTest, BackendAsksTheRightsOnEveryChange) {
    // The default backend uses the real rights check, which reads the setting at each change, so
    // the write after the setting becomes 1 is refused.
    RegistryBackend backend;
    // Restores the machine variable when the test ends.
    SavedRegistryValue variable(HKEY_LOCAL_MACHINE, kMachinePath, kName);
    EXPECT_TRUE(SUCCEEDED(backend.Write(L"system", kName, L"allowed")));
    ASSERT_EQ(ERROR_SUCCESS, WriteRawValue(HKEY_LOCAL_MACHINE, kStandInSettingsKey, kStandardUserValue, Number(1)));
    EXPECT_EQ(E_ACCESSDENIED, backend.Write(L"system", kName, L"refused"));
    // The refused write left the first value in place.
    EXPECT_EQ(L"allowed", ReadRawValue(HKEY_LOCAL_MACHINE, kMachinePath, kName).AsText());
}
