// The pure logic of kestrune-check: reading Path and PATHEXT as the command prompt does,
// expanding references, the release file, and the verdict on a table of gathered facts.
#include "CheckFactsSample.h"
#include "CommandSearch.h"
#include "EnvironmentEntries.h"
#include "Expansion.h"
#include "JdkRelease.h"
#include "NameCompare.h"
#include "Verdict.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::wstring>;

TEST(CheckPathList, SplitsAsTheCommandPromptReadsIt) {
    const struct {
        const wchar_t* value;
        Texts entries;
    } cases[] = {
        {L"C:\\a;C:\\b", {L"C:\\a", L"C:\\b"}},
        {L";;C:\\a;;;C:\\b;", {L"C:\\a", L"C:\\b"}},  // empty entries skipped
        {L"", {}},
        {L"\"C:\\Program Files\\Java\\bin\";C:\\b", {L"C:\\Program Files\\Java\\bin", L"C:\\b"}},
        {L"\"C:\\odd;name\\bin\";C:\\b", {L"C:\\odd;name\\bin", L"C:\\b"}},  // ';' inside quotes
        {L"\"\";C:\\b", {L"C:\\b"}},                                           // only quotes: empty
        {L"%Java_Home%\\bin;C:\\b", {L"%Java_Home%\\bin", L"C:\\b"}},
        {L"C:\\工具\\jdk\\bin", {L"C:\\工具\\jdk\\bin"}},
    };
    for (const auto& c : cases) EXPECT_EQ(c.entries, SplitPathList(c.value)) << c.value;
}

TEST(CheckPathList, ExtensionsFromPathextOrTheCommandPromptsDefault) {
    const std::wstring windows7 = L".COM;.EXE;.BAT;.CMD;.VBS;.VBE;.JS;.JSE;.WSF;.WSH;.MSC";
    EXPECT_EQ((Texts{L".COM", L".EXE", L".BAT", L".CMD", L".VBS", L".VBE", L".JS", L".JSE", L".WSF", L".WSH", L".MSC"}),
              CommandExtensions(&windows7));
    const Texts fallback{L".COM", L".EXE", L".BAT", L".CMD"};
    EXPECT_EQ(fallback, CommandExtensions(nullptr));
    const std::wstring empty;
    EXPECT_EQ(fallback, CommandExtensions(&empty));
    const std::wstring own = L".exe;;.bat";
    EXPECT_EQ((Texts{L".exe", L".bat"}), CommandExtensions(&own));
}

TEST(CheckPathList, FindsTheFirstExtensionThatExists) {
    const std::set<std::wstring> files = {L"C:\\a\\java.exe", L"C:\\a\\java.bat", L"C:\\b\\java.cmd",
                                          L"C:\\d\\java.exe"};
    const auto isFile = [&](const std::wstring& path) { return files.count(path) > 0; };
    const Texts extensions{L".COM", L".EXE", L".BAT", L".CMD"};
    // Case-sensitive names in the fake file system keep the extensions' spelling visible.
    const Texts lower{L".com", L".exe", L".bat", L".cmd"};
    EXPECT_EQ(L"C:\\a\\java.exe", FindCommandIn(L"C:\\a", L"java", lower, isFile));
    EXPECT_EQ(L"C:\\b\\java.cmd", FindCommandIn(L"C:\\b", L"java", lower, isFile));
    EXPECT_EQ(L"", FindCommandIn(L"C:\\c", L"java", lower, isFile));
    EXPECT_EQ(L"C:\\d\\java.exe", FindCommandIn(L"C:\\d\\", L"java", lower, isFile));  // no doubled backslash
    EXPECT_EQ(L"", FindCommandIn(L"C:\\a", L"java", extensions, isFile));
}

TEST(CheckNames, CompareWithoutLetterCaseOrTrailingBackslash) {
    EXPECT_TRUE(SameName(L"Java_Home", L"JAVA_HOME"));
    EXPECT_TRUE(SameName(L"path", L"Path"));
    EXPECT_FALSE(SameName(L"Java_Home", L"Java_Home2"));
    EXPECT_TRUE(SamePath(L"C:\\Java\\JDK\\", L"c:\\java\\jdk"));
    EXPECT_TRUE(SamePath(L"C:\\工具\\jdk", L"C:\\工具\\JDK"));
    EXPECT_FALSE(SamePath(L"C:\\jdk", L"C:\\jdk2"));
    EXPECT_FALSE(SamePath(L"C:\\", L"C:"));  // the root and the drive's current folder
    EXPECT_TRUE(SamePath(L"C:\\\\", L"C:\\"));
}

TEST(CheckEnvironmentBlock, ParsesNamesValuesAndHiddenDriveEntries) {
    const wchar_t block[] = L"=C:=C:\\work\0Path=C:\\a;C:\\b\0Java_Home=C:\\jdk\0EMPTY=\0A=b=c\0\0";
    const std::vector<EnvironmentEntry> entries = ParseEnvironmentBlock(block);
    ASSERT_EQ(5u, entries.size());
    EXPECT_EQ(L"=C:", entries[0].name);
    EXPECT_EQ(L"C:\\work", entries[0].value);
    EXPECT_EQ(L"A", entries[4].name);
    EXPECT_EQ(L"b=c", entries[4].value);
    ASSERT_NE(nullptr, FindEntry(entries, L"JAVA_HOME"));
    EXPECT_EQ(L"C:\\jdk", *FindEntry(entries, L"JAVA_HOME"));
    ASSERT_NE(nullptr, FindEntry(entries, L"empty"));
    EXPECT_EQ(L"", *FindEntry(entries, L"empty"));
    EXPECT_EQ(nullptr, FindEntry(entries, L"CLASSPATH"));
    EXPECT_TRUE(ParseEnvironmentBlock(L"\0").empty());
}

TEST(CheckExpansion, ReplacesKnownReferencesAndKeepsTheRest) {
    const std::vector<EnvironmentEntry> environment = {{L"Java_Home", L"C:\\jdk"}, {L"X", L"1"}, {L"E", L""}};
    const struct {
        const wchar_t* text;
        const wchar_t* expanded;
        bool any;
    } cases[] = {
        {L"%Java_Home%\\bin", L"C:\\jdk\\bin", true},
        {L"%JAVA_HOME%\\bin", L"C:\\jdk\\bin", true},
        {L"%Missing%\\bin", L"%Missing%\\bin", false},
        {L"50%;%X%", L"50%;1", true},           // a lone '%' before a reference
        {L"%Missing%X%", L"%Missing1", true},  // the '%' that closed no variable opens "%X%"
        {L"%%", L"%%", false},
        {L"a%E%b", L"ab", true},
        {L"no references", L"no references", false},
        {L"%X%%X%", L"11", true},
    };
    for (const auto& c : cases) {
        bool any = !c.any;
        EXPECT_EQ(c.expanded, ExpandReferences(c.text, environment, &any)) << c.text;
        EXPECT_EQ(c.any, any) << c.text;
    }
}

TEST(CheckRelease, ReadsJavaVersion) {
    const struct {
        const char* text;
        const wchar_t* version;
    } cases[] = {
        {"IMPLEMENTOR=\"Eclipse Adoptium\"\nJAVA_VERSION=\"17.0.2\"\nOS_NAME=\"Windows\"\n", L"17.0.2"},
        {"JAVA_VERSION=\"1.8.0_392\"\r\nOS_ARCH=\"x86\"\r\n", L"1.8.0_392"},
        {"JAVA_VERSION_DATE=\"2024-01-16\"\nJAVA_VERSION=\"21.0.2\"", L"21.0.2"},  // last line, no newline
        {"  JAVA_VERSION = 11 \n", L"11"},
        {"JAVA_RUNTIME_VERSION=\"17\"\n", L""},
        {"", L""},
        {"JAVA_VERSION=\"17\x01\xe4\"\n", L"17"},  // what is not printable ASCII is left out
    };
    for (const auto& c : cases) EXPECT_EQ(c.version, JavaVersionFromRelease(c.text)) << c.text;
}

TEST(CheckVerdict, NamesTheFirstCauseWithItsExitCode) {
    const struct {
        const char* name;
        void (*change)(CheckFacts&);
        int exitCode;
        Cause cause;
        size_t entry;
    } cases[] = {
        {"all right", [](CheckFacts&) {}, 0, Cause::None, 1},
        {"all right, other letter case and a trailing backslash",
         [](CheckFacts& f) {
             f.newProcess[0] = {L"JAVA_HOME", L"c:\\JDK\\"};
             f.path[1].javaFile = L"C:\\JDK\\BIN\\JAVA.EXE";
         },
         0, Cause::None, 1},
        {"machine key unreadable", [](CheckFacts& f) { f.machineKey = {true, 5}; }, 2, Cause::CannotRead, 0},
        {"user key unreadable", [](CheckFacts& f) { f.userKey = {true, 5}; }, 2, Cause::CannotRead, 0},
        {"no environment block", [](CheckFacts& f) { f.environment = {true, 127}; }, 2, Cause::CannotRead, 0},
        {"no Java_Home", [](CheckFacts& f) { f.machine.erase(f.machine.begin()); }, 1, Cause::NoJavaHome, 0},
        {"empty Java_Home", [](CheckFacts& f) { f.machine[0].text.clear(); }, 1, Cause::NoJavaHome, 0},
        {"Java_Home not text", [](CheckFacts& f) { f.machine[0] = {L"JAVA_HOME", StoredType::Other, 4, L""}; }, 1,
         Cause::NoJavaHome, 0},
        {"no bin\\java.exe", [](CheckFacts& f) { f.jdk.hasJava = false; }, 1, Cause::NoJavaExe, 0},
        {"user JAVA_HOME naming another JDK",
         [](CheckFacts& f) {
             f.user = {{L"JAVA_HOME", StoredType::String, 1, L"C:\\other"}};
             f.newProcess[0] = {L"JAVA_HOME", L"C:\\other"};
         },
         1, Cause::OverriddenJavaHome, 0},
        {"user java_home naming the same JDK",
         [](CheckFacts& f) { f.user = {{L"java_home", StoredType::String, 1, L"C:\\JDK"}}; }, 0, Cause::None, 1},
        {"new programs without Java_Home", [](CheckFacts& f) { f.newProcess.erase(f.newProcess.begin()); }, 1,
         Cause::OtherJavaHome, 0},
        {"java earlier in Path",
         [](CheckFacts& f) {
             f.path.insert(f.path.begin(), {L"C:\\javapath", L"C:\\javapath\\java.exe", false, false});
         },
         1, Cause::OtherJavaFirst, 0},
        {"java.bat in the JDK's own folder first",
         [](CheckFacts& f) { f.path[1].javaFile = L"C:\\jdk\\bin\\java.bat"; }, 1, Cause::OtherJavaFirst, 1},
        {"Path left unexpanded",
         [](CheckFacts& f) { f.path[1] = {L"%Java_Home%\\bin", L"", true, true}; }, 1, Cause::PathNotExpanded, 1},
        {"unexpanded entry before another java",
         [](CheckFacts& f) {
             f.path[1] = {L"%Java_Home%\\bin", L"", true, true};
             f.path.push_back({L"C:\\javapath", L"C:\\javapath\\java.exe", false, false});
         },
         1, Cause::PathNotExpanded, 1},
        {"unexpanded entry without java is passed over",
         [](CheckFacts& f) { f.path.insert(f.path.begin(), {L"%SystemRoot%\\x", L"", true, false}); }, 0,
         Cause::None, 2},
        {"no java in Path", [](CheckFacts& f) { f.path.pop_back(); }, 1, Cause::NoJavaOnPath, 0},
        {"no Path at all", [](CheckFacts& f) { f.path.clear(); }, 1, Cause::NoJavaOnPath, 0},
        {"runtime without javac", [](CheckFacts& f) { f.jdk.hasJavac = false; }, 1, Cause::NoJavac, 1},
        {"runtime without javac, another java first",
         [](CheckFacts& f) {
             f.jdk.hasJavac = false;
             f.path.insert(f.path.begin(), {L"C:\\javapath", L"C:\\javapath\\java.exe", false, false});
         },
         1, Cause::OtherJavaFirst, 0},
    };
    for (const auto& c : cases) {
        CheckFacts facts = AllRightFacts(L"C:\\jdk");
        c.change(facts);
        const Verdict verdict = JudgeFacts(facts);
        EXPECT_EQ(c.exitCode, verdict.exitCode) << c.name;
        EXPECT_EQ(static_cast<int>(c.cause), static_cast<int>(verdict.cause)) << c.name;
        const bool namesEntry = c.cause == Cause::None || c.cause == Cause::OtherJavaFirst ||
                                c.cause == Cause::PathNotExpanded || c.cause == Cause::NoJavac;
        if (namesEntry) {
            EXPECT_EQ(c.entry, verdict.entry) << c.name;
        }
    }
}

}  // namespace
