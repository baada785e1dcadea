// EnvironmentStore's variable operations against the shell double, through real COM.
#include "EnvironmentStore.h"
#include "ProcessVariable.h"
#include "ShellDoubleFixture.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>

using testing::ElementsAre;
using testing::IsEmpty;

using StoreCore = ShellDoubleTest;

TEST_F(StoreCore, WritesThenReadsAVariableOfTheMachineWideScope) {
    EnvironmentStore store;
    EXPECT_TRUE(store.WriteVariable(false, "Java_Home", "C:\\Java\\jdk1.8.0_241"));
    EXPECT_EQ(L"C:\\Java\\jdk1.8.0_241", backend->Get(L"system", L"Java_Home"));
    EXPECT_EQ("C:\\Java\\jdk1.8.0_241", store.ReadVariable(false, "Java_Home"));
    EXPECT_THAT(Calls(), ElementsAre(L"Environment get (system)", L"Item put (Java_Home) = C:\\Java\\jdk1.8.0_241",
                                     L"Environment get (system)", L"Item get (Java_Home)"));
}

// Where a read finds its value: the scope collection first, this process's environment
// when the collection gives nothing or cannot be read.
struct ReadCase {
    const char* description;
    const wchar_t* scopeValue;  // null: the variable is absent from the scope
    const char* processValue;   // null: absent from the process environment
    enum { None, ReadFails, EnvironmentFails } failure;
    const char* expected;
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.description; }

class StoreRead : public ShellDoubleTest, public testing::WithParamInterface<ReadCase> {};

TEST_P(StoreRead, FallsBackToTheProcessEnvironment) {
    const ReadCase& c = GetParam();
    if (c.scopeValue != nullptr) backend->Set(L"system", L"KESTRUNE_V", c.scopeValue);
    if (c.failure == ReadCase::ReadFails) backend->FailRead(L"system", L"KESTRUNE_V");
    if (c.failure == ReadCase::EnvironmentFails) backend->FailEnvironment();
    std::unique_ptr<ProcessVariable> process;
    if (c.processValue != nullptr) process = std::make_unique<ProcessVariable>("KESTRUNE_V", c.processValue);
    EnvironmentStore store;
    EXPECT_EQ(Text(c.expected), store.ReadVariable(false, "KESTRUNE_V"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StoreRead,
    testing::Values(ReadCase{"scope value wins", L"scope", "process", ReadCase::None, "scope"},
                    ReadCase{"absent from scope", nullptr, "process", ReadCase::None, "process"},
                    ReadCase{"empty in scope", L"", "process", ReadCase::None, "process"},
                    ReadCase{"absent from both", nullptr, nullptr, ReadCase::None, ""},
                    ReadCase{"failed read", L"scope", "process", ReadCase::ReadFails, "process"},
                    ReadCase{"no collection", L"scope", "process", ReadCase::EnvironmentFails, "process"},
                    ReadCase{"failed read, nothing else", L"scope", nullptr, ReadCase::ReadFails, ""}),
    [](const testing::TestParamInfo<ReadCase>& info) { return "Case" + std::to_string(info.index); });

TEST_F(StoreCore, ScopeValueComesBackWholeAtAnyLength) {
    std::wstring longPath;
    while (longPath.size() < 40000) longPath += L"C:\\Program Files\\Tool" + std::to_wstring(longPath.size()) + L";";
    backend->Set(L"system", L"Path", longPath);
    EnvironmentStore store;
    EXPECT_EQ(Text(longPath.begin(), longPath.end()), store.ReadVariable(false, "Path"));
}

class StoreFallbackLength : public ShellDoubleTest, public testing::WithParamInterface<size_t> {};

TEST_P(StoreFallbackLength, ProcessValueComesBackWhole) {
    Text value;
    for (size_t i = 0; value.size() < GetParam(); ++i) value += static_cast<char>('a' + i % 26);
    const ProcessVariable process("KESTRUNE_LONG", value);
    EnvironmentStore store;
    EXPECT_EQ(value, store.ReadVariable(false, "KESTRUNE_LONG"));
}

// 255 bytes fill the first buffer with its NUL; 256 and more need the size Windows asks for.
INSTANTIATE_TEST_SUITE_P(Lengths, StoreFallbackLength, testing::Values(1, 255, 256, 257, 1000, 32000));

Text Repeated(const Text& piece, size_t times) {
    Text text;
    for (size_t i = 0; i < times; ++i) text += piece;
    return text;
}

class StoreFallbackGbk : public ShellDoubleTest, public testing::WithParamInterface<Text> {};

// Double-byte characters count as two bytes each, and none of them may be cut.
TEST_P(StoreFallbackGbk, ProcessValueComesBackWhole) {
    const Text name = "\xC8\xED\xBC\xFE_HOME";  // 软件_HOME
    const ProcessVariable process(name, GetParam());
    EnvironmentStore store;
    EXPECT_EQ(GetParam(), store.ReadVariable(false, name));
}

// 誠 ends with a backslash byte; 127 x 软 + "x" is 255 bytes; then 300 and 1000 bytes.
INSTANTIATE_TEST_SUITE_P(Values, StoreFallbackGbk,
                         testing::Values(Text("\xD5\x5C"), Repeated("\xC8\xED", 127) + "x",
                                         Repeated("\xC8\xED", 128), Repeated("x", 298) + "\\\xD5\x5C",
                                         Repeated("\xC8\xED\xBC\xFE", 250)),
                         [](const testing::TestParamInfo<Text>& info) { return "Value" + std::to_string(info.index); });

TEST_F(StoreCore, WithoutShellObjectEveryOperationFailsWithoutFallback) {
    backend->RefuseCreation(REGDB_E_CLASSNOTREG);
    backend->Set(L"system", L"KESTRUNE_V", L"scope");
    const ProcessVariable process("KESTRUNE_V", "process");
    EnvironmentStore store;
    EXPECT_EQ("", store.ReadVariable(false, "KESTRUNE_V"));
    EXPECT_FALSE(store.WriteVariable(false, "KESTRUNE_V", "new"));
    EXPECT_FALSE(store.RemoveVariable(false, "KESTRUNE_V"));
    EXPECT_EQ(-1, store.CountVariables(false));
    EXPECT_EQ(-1, store.CountVariables(true));
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_EQ(L"scope", backend->Get(L"system", L"KESTRUNE_V"));
}

TEST_F(StoreCore, WithoutCollectionWritesFailAndCountIsZero) {
    backend->FailEnvironment(E_INVALIDARG);
    backend->Set(L"system", L"KESTRUNE_V", L"scope");
    EnvironmentStore store;
    EXPECT_FALSE(store.WriteVariable(false, "KESTRUNE_V", "new"));
    EXPECT_FALSE(store.RemoveVariable(false, "KESTRUNE_V"));
    EXPECT_EQ(0, store.CountVariables(false));
    EXPECT_EQ(L"scope", backend->Get(L"system", L"KESTRUNE_V"));
    // Nothing but the failing "Environment" reached the double.
    EXPECT_THAT(Calls(), ElementsAre(L"Environment get (system)", L"Environment get (system)",
                                     L"Environment get (system)"));
}

TEST_F(StoreCore, RefusedWriteReportsFalseAndChangesNothing) {
    backend->RefuseWrites(L"system");
    backend->Set(L"system", L"Java_Home", L"C:\\old");
    EnvironmentStore store;
    EXPECT_FALSE(store.WriteVariable(false, "Java_Home", "C:\\new"));
    EXPECT_EQ(L"C:\\old", backend->Get(L"system", L"Java_Home"));
    EXPECT_EQ(E_ACCESSDENIED, log->Calls().back().result);
    // The user's own scope stays writable.
    EXPECT_TRUE(store.WriteVariable(true, "Java_Home", "C:\\new"));
    EXPECT_EQ(L"C:\\new", backend->Get(L"user", L"Java_Home"));
}

TEST_F(StoreCore, WritesTheEmptyText) {
    backend->Set(L"system", L"KESTRUNE_V", L"old");
    EnvironmentStore store;
    EXPECT_TRUE(store.WriteVariable(false, "KESTRUNE_V", ""));
    EXPECT_TRUE(backend->Has(L"system", L"KESTRUNE_V"));
    EXPECT_EQ(L"", backend->Get(L"system", L"KESTRUNE_V"));
    EXPECT_EQ(VT_BSTR, log->Calls().back().assignedType);
}

// Texts cross the boundary as UTF-16 from code page 936, and come back as code page 936.
TEST_F(StoreCore, Cp936NamesAndValuesCrossBothWays) {
    EXPECT_EQ(936u, GetACP());
    const Text name = "\xBC\xD7\xB9\xC7\xCE\xC4_HOME";         // 甲骨文_HOME
    const Text value = "D:\\\xC8\xED\xBC\xFE\\\xD5\x5C\\jdk";  // D:\软件\誠\jdk
    const std::wstring wideName = L"\x7532\x9AA8\x6587_HOME";
    const std::wstring wideValue = L"D:\\\x8F6F\x4EF6\\\x8AA0\\jdk";
    EnvironmentStore store;
    ASSERT_TRUE(store.WriteVariable(true, name, value));
    EXPECT_EQ(wideValue, backend->Get(L"user", wideName));
    EXPECT_EQ(std::vector<std::wstring>{wideName}, log->Calls().back().args);
    EXPECT_EQ(wideValue, log->Calls().back().assignedText);

    backend->Set(L"user", wideName, wideValue + L"\\bin");
    EXPECT_EQ(value + "\\bin", store.ReadVariable(true, name));
}

TEST_F(StoreCore, UnrepresentableCharacterReadsAsWhatWindowsSubstitutes) {
    backend->Set(L"system", L"KESTRUNE_V", L"C:\\\x0E01");
    EnvironmentStore store;
    EXPECT_EQ("C:\\?", store.ReadVariable(false, "KESTRUNE_V"));
}

// forUser: false or left out selects "system", any non-zero value "user".
struct ScopeCase {
    const char* description;
    std::function<void(EnvironmentStore&)> operation;
    const wchar_t* scope;
};

void PrintTo(const ScopeCase& c, std::ostream* os) { *os << c.description; }

class StoreScope : public ShellDoubleTest, public testing::WithParamInterface<ScopeCase> {};

TEST_P(StoreScope, SelectsTheCollection) {
    EnvironmentStore store;
    GetParam().operation(store);
    ASSERT_FALSE(log->Calls().empty());
    EXPECT_EQ(std::wstring(L"Environment get (") + GetParam().scope + L")", Calls().front());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StoreScope,
    testing::Values(
        ScopeCase{"read false", [](EnvironmentStore& s) { s.ReadVariable(false, "A"); }, L"system"},
        ScopeCase{"read true", [](EnvironmentStore& s) { s.ReadVariable(true, "A"); }, L"user"},
        ScopeCase{"read 2", [](EnvironmentStore& s) { s.ReadVariable(2, "A"); }, L"user"},
        ScopeCase{"read -1", [](EnvironmentStore& s) { s.ReadVariable(-1, "A"); }, L"user"},
        ScopeCase{"read omitted", [](EnvironmentStore& s) { s.ReadVariable("A"); }, L"system"},
        ScopeCase{"write true", [](EnvironmentStore& s) { s.WriteVariable(true, "A", "1"); }, L"user"},
        ScopeCase{"write omitted", [](EnvironmentStore& s) { s.WriteVariable("A", "1"); }, L"system"},
        ScopeCase{"remove 7", [](EnvironmentStore& s) { s.RemoveVariable(7, "A"); }, L"user"},
        ScopeCase{"remove omitted", [](EnvironmentStore& s) { s.RemoveVariable("A"); }, L"system"},
        ScopeCase{"count true", [](EnvironmentStore& s) { s.CountVariables(true); }, L"user"},
        ScopeCase{"count omitted", [](EnvironmentStore& s) { s.CountVariables(); }, L"system"}));

TEST_F(StoreCore, ScopesAreKeptApart) {
    EnvironmentStore store;
    ASSERT_TRUE(store.WriteVariable(true, "KESTRUNE_V", "user value"));
    ASSERT_TRUE(store.WriteVariable(false, "KESTRUNE_V", "system value"));
    EXPECT_EQ("user value", store.ReadVariable(true, "KESTRUNE_V"));
    EXPECT_EQ("system value", store.ReadVariable(false, "KESTRUNE_V"));
}

TEST_F(StoreCore, RemoveReportsWhetherTheCollectionRemovedTheVariable) {
    backend->Set(L"user", L"KESTRUNE_V", L"1");
    EnvironmentStore store;
    EXPECT_TRUE(store.RemoveVariable(true, "KESTRUNE_V"));
    EXPECT_FALSE(backend->Has(L"user", L"KESTRUNE_V"));
    EXPECT_EQ(L"Remove method (KESTRUNE_V)", Calls().back());
    // Now absent: the collection's "Remove" fails.
    EXPECT_FALSE(store.RemoveVariable(true, "KESTRUNE_V"));

    backend->Set(L"system", L"KESTRUNE_V", L"1");
    backend->RefuseWrites(L"system");
    EXPECT_FALSE(store.RemoveVariable(false, "KESTRUNE_V"));
    EXPECT_TRUE(backend->Has(L"system", L"KESTRUNE_V"));
}

// "length" as a number, truncated toward zero; 0 when it does not read as a number.
struct CountCase {
    const char* description;
    VariantValue length;
    int expected;
};

void PrintTo(const CountCase& c, std::ostream* os) { *os << c.description; }

class StoreCount : public ShellDoubleTest, public testing::WithParamInterface<CountCase> {};

TEST_P(StoreCount, TruncatesTheLengthTowardZero) {
    backend->ReportLength(GetParam().length);
    EnvironmentStore store;
    EXPECT_EQ(GetParam().expected, store.CountVariables(false));
    EXPECT_EQ(L"length get ()", Calls().back());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StoreCount,
    testing::Values(CountCase{"long", VariantValue::FromInt(42), 42},
                    CountCase{"fraction", VariantValue::FromDouble(3.99), 3},
                    CountCase{"negative fraction", VariantValue::FromDouble(-2.7), -2},
                    CountCase{"small negative", VariantValue::FromDouble(-0.5), 0},
                    CountCase{"text number", VariantValue::FromText(L"17"), 17},
                    CountCase{"not a number", VariantValue::FromText(L"many"), 0},
                    CountCase{"null", VariantValue::OfType(VT_NULL), 0}));

TEST_F(StoreCore, CountsTheVariablesOfTheScope) {
    backend->Set(L"user", L"A", L"1");
    backend->Set(L"user", L"B", L"2");
    backend->Set(L"system", L"C", L"3");
    EnvironmentStore store;
    EXPECT_EQ(2, store.CountVariables(true));
    EXPECT_EQ(1, store.CountVariables(false));
}

// ReadScopeVariable: the collection alone, and only a value that converts without loss.
TEST_F(StoreCore, ReadScopeVariableHasNoFallback) {
    const ProcessVariable process("KESTRUNE_V", "process");
    EnvironmentStore store;
    Text value = "stale";
    EXPECT_TRUE(store.ReadScopeVariable(false, "KESTRUNE_V", value));
    EXPECT_EQ("", value);

    backend->Set(L"system", L"KESTRUNE_V", L"D:\\\x8F6F\x4EF6");
    EXPECT_TRUE(store.ReadScopeVariable(false, "KESTRUNE_V", value));
    EXPECT_EQ("D:\\\xC8\xED\xBC\xFE", value);
}

struct ScopeReadFailure {
    const char* description;
    std::function<void(MemoryBackend&)> arrange;
};

void PrintTo(const ScopeReadFailure& c, std::ostream* os) { *os << c.description; }

class StoreScopeReadFails : public ShellDoubleTest, public testing::WithParamInterface<ScopeReadFailure> {};

TEST_P(StoreScopeReadFails, ReportsFalseAndAnEmptyValue) {
    backend->Set(L"system", L"KESTRUNE_V", L"scope");
    const ProcessVariable process("KESTRUNE_V", "process");
    GetParam().arrange(*backend);
    EnvironmentStore store;
    Text value = "stale";
    EXPECT_FALSE(store.ReadScopeVariable(false, "KESTRUNE_V", value));
    EXPECT_EQ("", value);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StoreScopeReadFails,
    testing::Values(ScopeReadFailure{"read fails", [](MemoryBackend& b) { b.FailRead(L"system", L"KESTRUNE_V"); }},
                    ScopeReadFailure{"no collection", [](MemoryBackend& b) { b.FailEnvironment(); }},
                    ScopeReadFailure{"no shell", [](MemoryBackend& b) { b.RefuseCreation(); }},
                    ScopeReadFailure{"Thai character",
                                     [](MemoryBackend& b) { b.Set(L"system", L"KESTRUNE_V", L"C:\\\x0E01;D:\\"); }}));
