// The report of kestrune-check: its exact lines in both languages, the Path listing cut to one
// screen, and long paths cut to the console's width.
#include "CheckFactsSample.h"
#include "PathListing.h"
#include "ReportText.h"
#include "ScreenColumns.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::wstring>;

CheckFacts Facts() {
    return AllRightFacts(L"C:\\工具\\jdk-17");
}

TEST(CheckReport, AllRight) {
    const CheckFacts facts = Facts();
    EXPECT_EQ((Lines{
                  L"Kestrune 检查：新打开的命令提示符运行哪个 java",
                  L"系统变量 Java_Home（REG_SZ）：C:\\工具\\jdk-17",
                  L"  bin\\java.exe：有　bin\\javac.exe：有　版本：17.0.2",
                  L"用户变量：没有 Java_Home、Path、CLASSPATH",
                  L"新程序的 Java_Home：C:\\工具\\jdk-17",
                  L"新程序的 Path（2 项；* 有 java，! 有未展开的 %变量%）：",
                  L"  1   C:\\windows",
                  L"  2 * C:\\工具\\jdk-17\\bin",
                  L"运行的 java：C:\\工具\\jdk-17\\bin\\java.exe",
                  L"结论：正常。新打开的命令提示符运行 Java_Home 指定的 JDK。",
              }),
              ReportLines(facts, JudgeFacts(facts), Language::Chinese));
    // Paths stay as they are, whatever their language.
    EXPECT_EQ((Lines{
                  L"Kestrune check: which java a new Command Prompt runs",
                  L"System variable Java_Home (REG_SZ): C:\\工具\\jdk-17",
                  L"  bin\\java.exe: yes  bin\\javac.exe: yes  Version: 17.0.2",
                  L"User variables: no Java_Home, Path or CLASSPATH",
                  L"Java_Home of new programs: C:\\工具\\jdk-17",
                  L"Path of new programs, 2 entries (* has java, ! unexpanded %variable%):",
                  L"  1   C:\\windows",
                  L"  2 * C:\\工具\\jdk-17\\bin",
                  L"Java that runs: C:\\工具\\jdk-17\\bin\\java.exe",
                  L"Verdict: OK. A new Command Prompt runs the JDK that Java_Home names.",
              }),
              ReportLines(facts, JudgeFacts(facts), Language::English));
}

TEST(CheckReport, UserVariablesAndAnExpandedJavaHome) {
    CheckFacts facts = Facts();
    facts.machine[0] = {L"JAVA_HOME", StoredType::ExpandString, 2, L"%Tools%\\jdk-17"};
    facts.user = {{L"java_home", StoredType::String, 1, L"C:\\jdk-8"},
                  {L"PATH", StoredType::ExpandString, 2, L"C:\\mine"},
                  {L"ClassPath", StoredType::String, 1, L"."}};
    facts.jdk.hasJavac = false;
    facts.jdk.version.clear();
    facts.newProcess[0] = {L"java_home", L"C:\\jdk-8"};
    const Lines lines = ReportLines(facts, JudgeFacts(facts), Language::Chinese);
    const Lines english = ReportLines(facts, JudgeFacts(facts), Language::English);
    EXPECT_EQ((Lines{
                  L"Kestrune 检查：新打开的命令提示符运行哪个 java",
                  L"系统变量 JAVA_HOME（REG_EXPAND_SZ）：%Tools%\\jdk-17",
                  L"  展开后：C:\\工具\\jdk-17",
                  L"  bin\\java.exe：有　bin\\javac.exe：没有　版本：不明",
                  L"用户变量 java_home（REG_SZ）：C:\\jdk-8，代替系统变量的值",
                  L"用户变量 PATH（REG_EXPAND_SZ）：接在系统变量 Path 之后",
                  L"用户变量 ClassPath（REG_SZ）：.，代替系统变量的值",
                  L"新程序的 Java_Home：C:\\jdk-8",
              }),
              Lines(lines.begin(), lines.begin() + 8));
    EXPECT_EQ(L"结论：用户变量 java_home 代替了系统变量 Java_Home，新程序得到另一个目录。", lines.back());
    EXPECT_EQ((Lines{
                  L"Kestrune check: which java a new Command Prompt runs",
                  L"System variable JAVA_HOME (REG_EXPAND_SZ): %Tools%\\jdk-17",
                  L"  Expanded: C:\\工具\\jdk-17",
                  L"  bin\\java.exe: yes  bin\\javac.exe: no  Version: unknown",
                  L"User variable java_home (REG_SZ): C:\\jdk-8, replaces the system one",
                  L"User variable PATH (REG_EXPAND_SZ): appended to the system variable Path",
                  L"User variable ClassPath (REG_SZ): ., replaces the system one",
                  L"Java_Home of new programs: C:\\jdk-8",
              }),
              Lines(english.begin(), english.begin() + 8));
    EXPECT_EQ(L"Verdict: user variable java_home overrides the system one for new programs.", english.back());
}

TEST(CheckReport, EachCauseNamesWhatIsInvolved) {
    const struct {
        const char* name;
        void (*change)(CheckFacts&);
        Lines ending;
        Lines english;
    } cases[] = {
        {"another java first",
         [](CheckFacts& f) {
             f.path.insert(f.path.begin(), {L"C:\\ProgramData\\Oracle\\Java\\javapath",
                                            L"C:\\ProgramData\\Oracle\\Java\\javapath\\java.exe", false, false});
         },
         {L"  1 * C:\\ProgramData\\Oracle\\Java\\javapath", L"  2   C:\\windows", L"  3 * C:\\工具\\jdk-17\\bin",
          L"运行的 java：C:\\ProgramData\\Oracle\\Java\\javapath\\java.exe",
          L"结论：Path 中更靠前的目录有 java，它先于 JDK 的 java 运行：",
          L"      Path 第 1 项 C:\\ProgramData\\Oracle\\Java\\javapath"},
         {L"Java that runs: C:\\ProgramData\\Oracle\\Java\\javapath\\java.exe",
          L"Verdict: an earlier folder in Path has java, which runs before the JDK's:",
          L"      Path entry 1 C:\\ProgramData\\Oracle\\Java\\javapath"}},
        {"machine Path stored as REG_SZ",
         [](CheckFacts& f) {
             f.machine[1].type = StoredType::String;
             f.machine[1].rawType = 1;
             f.path[1] = {L"%Java_Home%\\bin", L"", true, true};
         },
         {L"  1   C:\\windows", L"  2 ! %Java_Home%\\bin", L"运行的 java：没有（Path 中找不到 java）",
          L"结论：Path 第 2 项 %Java_Home%\\bin 没有展开，",
          L"      系统变量 Path 的类型是 REG_SZ，Windows 不展开其中的 %变量%。"},
         {L"  2 ! %Java_Home%\\bin", L"Java that runs: none (no java in Path)",
          L"Verdict: Path entry 2 %Java_Home%\\bin is not expanded.",
          L"      The system variable Path is REG_SZ, which Windows does not expand."}},
        {"user Path of another type",
         [](CheckFacts& f) {
             f.user = {{L"Path", StoredType::Other, 7, L"%Java_Home%\\bin"}};
             f.path[1] = {L"%Java_Home%\\bin", L"", true, true};
         },
         {L"结论：Path 第 2 项 %Java_Home%\\bin 没有展开，",
          L"      用户变量 Path 的类型是 REG_MULTI_SZ，Windows 不展开其中的 %变量%。"},
         {L"Verdict: Path entry 2 %Java_Home%\\bin is not expanded.",
          L"      The user variable Path is REG_MULTI_SZ, which Windows does not expand."}},
        {"left unexpanded though stored as REG_EXPAND_SZ",
         [](CheckFacts& f) { f.path[1] = {L"%Java_Home%\\bin", L"", true, true}; },
         {L"结论：Path 第 2 项 %Java_Home%\\bin 没有展开，", L"      展开 Path 时其中的变量还没有值。"},
         {L"Verdict: Path entry 2 %Java_Home%\\bin is not expanded.",
          L"      Its variable had no value yet when Windows expanded Path."}},
        {"no java in Path", [](CheckFacts& f) { f.path.pop_back(); },
         {L"运行的 java：没有（Path 中找不到 java）", L"结论：Path 中没有含 java 的目录，应有：",
          L"      C:\\工具\\jdk-17\\bin"},
         {L"Java that runs: none (no java in Path)", L"Verdict: no folder in Path has java. Path should have:",
          L"      C:\\工具\\jdk-17\\bin"}},
        {"runtime without javac", [](CheckFacts& f) { f.jdk.hasJavac = false; },
         {L"结论：这是 Java 运行环境：java 能运行，但没有 bin\\javac.exe，不能编译。",
          L"      请把 Java_Home 配置为 JDK 目录。"},
         {L"Verdict: a Java runtime: java runs, but it has no bin\\javac.exe to compile.",
          L"      Set Java_Home to a JDK folder."}},
        {"no bin\\java.exe",
         [](CheckFacts& f) {
             f.jdk.hasJava = false;
             f.jdk.hasJavac = false;
         },
         {L"结论：Java_Home 的目录中没有 bin\\java.exe，不是 JDK 目录。"},
         {L"Verdict: the Java_Home folder has no bin\\java.exe; it is not a JDK folder."}},
        {"no Java_Home",
         [](CheckFacts& f) {
             f.machine.erase(f.machine.begin());
             f.jdk = {};
         },
         {L"结论：没有可用的系统变量 Java_Home。请用 Kestrune 配置 JDK 目录。"},
         {L"Verdict: no usable system variable Java_Home. Set a JDK folder with Kestrune."}},
        {"another Java_Home with no user variable to blame",
         [](CheckFacts& f) { f.newProcess[0].value = L"C:\\jdk-8"; },
         {L"结论：新程序的 Java_Home 不是系统变量 Java_Home 的目录。"},
         {L"Verdict: the Java_Home of new programs is not the system variable's folder."}},
        {"no Java_Home for new programs, a Java_Home stored as another type",
         [](CheckFacts& f) {
             f.machine[0] = {L"Java_Home", StoredType::Other, 5, L""};
             f.newProcess.erase(f.newProcess.begin());
         },
         {L"系统变量 Java_Home（类型 5）：", L"用户变量：没有 Java_Home、Path、CLASSPATH", L"新程序的 Java_Home：没有",
          L"新程序的 Path（2 项；* 有 java，! 有未展开的 %变量%）：", L"  1   C:\\windows", L"  2 * C:\\工具\\jdk-17\\bin",
          L"运行的 java：C:\\工具\\jdk-17\\bin\\java.exe",
          L"结论：没有可用的系统变量 Java_Home。请用 Kestrune 配置 JDK 目录。"},
         {L"System variable Java_Home (type 5): ", L"User variables: no Java_Home, Path or CLASSPATH",
          L"Java_Home of new programs: none", L"Path of new programs, 2 entries (* has java, ! unexpanded %variable%):",
          L"  1   C:\\windows", L"  2 * C:\\工具\\jdk-17\\bin", L"Java that runs: C:\\工具\\jdk-17\\bin\\java.exe",
          L"Verdict: no usable system variable Java_Home. Set a JDK folder with Kestrune."}},
        {"a javapath link to another JDK",
         [](CheckFacts& f) {
             f.path.insert(f.path.begin(), {L"C:\\ProgramData\\Oracle\\Java\\javapath",
                                            L"C:\\ProgramData\\Oracle\\Java\\javapath\\java.exe", false, false, false,
                                            false, L"C:\\jdk-8\\bin\\java.exe"});
         },
         {L"运行的 java：C:\\ProgramData\\Oracle\\Java\\javapath\\java.exe", L"  它是链接，指向：C:\\jdk-8\\bin\\java.exe",
          L"结论：Path 中更靠前的目录有 java，它先于 JDK 的 java 运行：",
          L"      Path 第 1 项 C:\\ProgramData\\Oracle\\Java\\javapath"},
         {L"Java that runs: C:\\ProgramData\\Oracle\\Java\\javapath\\java.exe", L"  It is a link to: C:\\jdk-8\\bin\\java.exe",
          L"Verdict: an earlier folder in Path has java, which runs before the JDK's:",
          L"      Path entry 1 C:\\ProgramData\\Oracle\\Java\\javapath"}},
        {"a javapath link to the JDK",
         [](CheckFacts& f) {
             f.path.insert(f.path.begin(), {L"C:\\ProgramData\\Oracle\\Java\\javapath",
                                            L"C:\\ProgramData\\Oracle\\Java\\javapath\\java.exe", false, false, true,
                                            false, L"C:\\工具\\jdk-17\\bin\\java.exe"});
         },
         {L"运行的 java：C:\\ProgramData\\Oracle\\Java\\javapath\\java.exe", L"  它是链接，指向：C:\\工具\\jdk-17\\bin\\java.exe",
          L"结论：正常。新打开的命令提示符运行 Java_Home 指定的 JDK。"},
         {L"Java that runs: C:\\ProgramData\\Oracle\\Java\\javapath\\java.exe",
          L"  It is a link to: C:\\工具\\jdk-17\\bin\\java.exe",
          L"Verdict: OK. A new Command Prompt runs the JDK that Java_Home names."}},
        {"a java in the profile folder",
         [](CheckFacts& f) { f.startFolder = {L"C:\\Users\\张三", L"C:\\Users\\张三\\java.cmd"}; },
         {L"运行的 java：C:\\Users\\张三\\java.cmd（起始目录）",
          L"结论：命令提示符先在起始目录中找命令，那里的 java 先于 Path 运行：", L"      C:\\Users\\张三\\java.cmd",
          L"      （PowerShell 不在当前目录中找命令，不受它影响。）"},
         {L"Java that runs: C:\\Users\\张三\\java.cmd (start folder)",
          L"Verdict: java in the folder Command Prompt starts in runs before Path:", L"      C:\\Users\\张三\\java.cmd",
          L"      (PowerShell does not look in the current folder: not affected.)"}},
        {"Java_Home left unexpanded, stored as REG_EXPAND_SZ",
         [](CheckFacts& f) {
             f.machine[0] = {L"Java_Home", StoredType::ExpandString, 2, L"%Tools%\\jdk-17"};
             f.newProcess[0].value = L"%Tools%\\jdk-17";
             f.jdk.folder = L"%Tools%\\jdk-17";
         },
         {L"结论：新程序的 Java_Home 是 %Tools%\\jdk-17，没有展开，", L"      Windows 展开它时其中的变量还没有值。"},
         {L"Verdict: new programs get Java_Home %Tools%\\jdk-17, not expanded.",
          L"      Its variable had no value yet when Windows expanded it."}},
        {"Java_Home left unexpanded, stored as REG_SZ",
         [](CheckFacts& f) {
             f.machine[0].text = L"%ProgramFiles%\\jdk-17";
             f.newProcess[0].value = L"%ProgramFiles%\\jdk-17";
             f.jdk.folder = L"%ProgramFiles%\\jdk-17";
         },
         {L"结论：新程序的 Java_Home 是 %ProgramFiles%\\jdk-17，没有展开，",
          L"      系统变量 Java_Home 的类型是 REG_SZ，Windows 不展开其中的 %变量%。"},
         {L"Verdict: new programs get Java_Home %ProgramFiles%\\jdk-17, not expanded.",
          L"      The system variable Java_Home is REG_SZ, which Windows does not expand."}},
        {"Java_Home naming a file",
         [](CheckFacts& f) {
             f.jdk.isFile = true;
             f.jdk.hasJava = false;
         },
         {L"结论：Java_Home 指向的是一个文件，不是 JDK 目录。"},
         {L"Verdict: Java_Home names a file, not a JDK folder."}},
        {"java.bat first in the JDK's own folder",
         [](CheckFacts& f) {
             f.newProcess.push_back({L"PATHEXT", L".COM;.BAT;.EXE"});
             f.path[1].javaFile = L"C:\\工具\\jdk-17\\bin\\java.bat";
             f.path[1].runsJdkJava = false;
         },
         {L"结论：JDK 的 bin 中 java.bat 先于 java.exe 运行，PATHEXT 把 .BAT 排在前面：",
          L"      PATHEXT=.COM;.BAT;.EXE"},
         {L"Verdict: PATHEXT puts .BAT first, so the JDK's java.bat runs, not java.exe:",
          L"      PATHEXT=.COM;.BAT;.EXE"}},
        {"PATHEXT without .EXE",
         [](CheckFacts& f) {
             f.newProcess.push_back({L"PATHEXT", L".COM;.BAT"});
             f.path[1].javaFile.clear();
             f.path[1].runsJdkJava = false;
         },
         {L"结论：PATHEXT 中没有 .EXE，命令提示符不运行 JDK 的 java.exe：",
          L"      PATHEXT=.COM;.BAT"},
         {L"Verdict: PATHEXT has no .EXE, so the JDK's java.exe does not run:", L"      PATHEXT=.COM;.BAT"}},
        {"no Path, the machine's stored as REG_DWORD",
         [](CheckFacts& f) {
             f.machine[1] = {L"Path", StoredType::Other, 4, L""};
             f.newProcess.pop_back();
             f.path.clear();
         },
         {L"运行的 java：没有（Path 中找不到 java）", L"结论：新程序的环境中没有 Path，命令提示符找不到 java。",
          L"      系统变量 Path 的类型是 REG_DWORD，不是文本，Windows 不用它。"},
         {L"Java that runs: none (no java in Path)", L"Verdict: new programs get no Path, so Command Prompt finds no java.",
          L"      The system variable Path is REG_DWORD, not text; Windows leaves it out."}},
        {"no Path, the machine's left out",
         [](CheckFacts& f) {
             f.newProcess.pop_back();
             f.path.clear();
         },
         {L"结论：新程序的环境中没有 Path，命令提示符找不到 java。",
          L"      系统变量 Path 有 26 个字符，Windows 没有把它放进新程序的环境。"},
         {L"Verdict: new programs get no Path, so Command Prompt finds no java.",
          L"      The system variable Path has 26 characters; Windows left it out."}},
        {"no Path anywhere",
         [](CheckFacts& f) {
             f.machine.pop_back();
             f.newProcess.pop_back();
             f.path.clear();
         },
         {L"结论：新程序的环境中没有 Path，命令提示符找不到 java。", L"      系统变量和用户变量中都没有 Path。"},
         {L"Verdict: new programs get no Path, so Command Prompt finds no java.",
          L"      Neither the system nor the user variables have a Path."}},
        {"Explorer not told",
         [](CheckFacts& f) {
             f.startedByExplorer = true;
             f.explorerGave = {{L"Path", L"C:\\windows"}};
         },
         {L"结论：桌面（Explorer）还在给新程序旧的 Java_Home 或 Path，",
          L"      从桌面和开始菜单打开的命令提示符要注销并重新登录后才得到新的值。"},
         {L"Verdict: the desktop (Explorer) still hands out the old Java_Home or Path:",
          L"      Command Prompts opened from it get the new ones after signing out and in."}},
        {"cannot read",
         [](CheckFacts& f) {
             f.userKey = {true, 5};
             f.environment = {true, 127};
         },
         {L"Kestrune 检查：新打开的命令提示符运行哪个 java",
          L"无法读取用户变量（HKCU\\Environment，错误 5）",
          L"无法得到新程序的环境（CreateEnvironmentBlock，错误 127）", L"结论：无法读取所需的信息，不能检查。"},
         {L"Kestrune check: which java a new Command Prompt runs", L"Cannot read user variables (HKCU\\Environment, error 5)",
          L"Cannot get the environment of new programs (CreateEnvironmentBlock, error 127)",
          L"Verdict: cannot check, as what it needs could not be read."}},
        {"machine key unreadable",
         [](CheckFacts& f) { f.machineKey = {true, 1450}; },
         {L"无法读取系统变量（HKLM\\...\\Session Manager\\Environment，错误 1450）", L"结论：无法读取所需的信息，不能检查。"},
         {L"Cannot read system variables (HKLM\\...\\Session Manager\\Environment, error 1450)",
          L"Verdict: cannot check, as what it needs could not be read."}},
    };
    for (const auto& c : cases) {
        CheckFacts facts = Facts();
        c.change(facts);
        const auto ends = [&](Language language, const Lines& ending) {
            const Lines lines = ReportLines(facts, JudgeFacts(facts), language);
            ASSERT_GE(lines.size(), ending.size()) << c.name;
            EXPECT_EQ(ending, Lines(lines.end() - static_cast<std::ptrdiff_t>(ending.size()), lines.end())) << c.name;
        };
        ends(Language::Chinese, c.ending);
        ends(Language::English, c.english);
    }
}

TEST(CheckReport, FitsOneScreenWithALongPathOfLongFolders) {
    CheckFacts facts = Facts();
    facts.user = {{L"JAVA_HOME", StoredType::String, 1, L"C:\\工具\\jdk-17"},
                  {L"Path", StoredType::String, 1, L"C:\\x"},
                  {L"CLASSPATH", StoredType::String, 1, std::wstring(300, L'c')}};
    facts.path.clear();
    for (int i = 0; i < 60; ++i) {
        facts.path.push_back({L"C:\\很长的文件夹名称\\" + std::wstring(80, static_cast<wchar_t>(L'a' + i % 26)) +
                                  L"\\bin" + std::to_wstring(i),
                              L"", false, false});
    }
    facts.path[40].javaFile = L"C:\\工具\\jdk-17\\bin\\java.exe";
    facts.path[30].javaFile = L"C:\\javapath\\java.exe";
    facts.path[35].unexpanded = true;
    const struct {
        Language language;
        const wchar_t* omitted;
    } languages[] = {{Language::Chinese, L"      ...（省略第 "}, {Language::English, L"      ...(entries "}};
    for (const auto& language : languages) {
        const Lines lines = ReportLines(facts, JudgeFacts(facts), language.language);
        EXPECT_LE(lines.size(), kReportLines);
        EXPECT_EQ(kReportLines, lines.size()) << "the listing takes the room there is";
        for (const std::wstring& line : lines) EXPECT_LE(ColumnsOf(line), kReportColumns) << line.size();
        // The marked entries are listed, whatever else is left out.
        const auto listed = [&](const std::wstring& start) {
            for (const std::wstring& line : lines) {
                if (line.rfind(start, 0) == 0) return true;
            }
            return false;
        };
        EXPECT_TRUE(listed(L" 31 * ")) << "another java";
        EXPECT_TRUE(listed(L" 36 ! ")) << "unexpanded";
        EXPECT_TRUE(listed(L" 41 * ")) << "the JDK";
        EXPECT_TRUE(listed(L"  1   ")) << "the first folder searched";
        EXPECT_TRUE(listed(language.omitted)) << "a run left out";
    }
}

TEST(CheckReport, ALinkAndTheLongestVerdictStillFitOneScreen) {
    CheckFacts facts = Facts();
    facts.path.clear();
    for (int i = 0; i < 60; ++i) facts.path.push_back({L"C:\\folder" + std::to_wstring(i), L"", false, false});
    facts.startFolder = {L"C:\\Users\\me", L"C:\\Users\\me\\java.exe", false, false, false, false,
                         L"C:\\jdk-8\\bin\\java.exe"};
    const struct {
        Language language;
        const wchar_t* link;
        const wchar_t* last;
    } languages[] = {
        {Language::Chinese, L"  它是链接，指向：C:\\jdk-8\\bin\\java.exe", L"      （PowerShell 不在当前目录中找命令，不受它影响。）"},
        {Language::English, L"  It is a link to: C:\\jdk-8\\bin\\java.exe",
         L"      (PowerShell does not look in the current folder: not affected.)"},
    };
    for (const auto& language : languages) {
        const Lines lines = ReportLines(facts, JudgeFacts(facts), language.language);
        EXPECT_EQ(kReportLines, lines.size());
        EXPECT_EQ(language.link, lines[lines.size() - 4]);
        EXPECT_EQ(language.last, lines.back());
    }
}

TEST(CheckPathListing, ListsMarkedEntriesAndAsManyLeadingOnesAsFit) {
    const auto rows = [](const std::vector<bool>& marked, size_t maxRows) {
        std::wstring text;
        for (const PathRow& row : ChoosePathRows(marked, maxRows)) {
            text += row.omitted ? L"[" + std::to_wstring(row.first + 1) + L"-" + std::to_wstring(row.last + 1) + L"]"
                                : std::to_wstring(row.first + 1);
            text += L' ';
        }
        return text;
    };
    const bool o = false;
    const bool M = true;
    EXPECT_EQ(L"1 2 3 ", rows({o, o, o}, 3));
    EXPECT_EQ(L"1 2 3 ", rows({o, o, o}, 10));
    EXPECT_EQ(L"1 [2-3] ", rows({o, o, o}, 2));
    EXPECT_EQ(L"1 2 [3-5] 6 ", rows({o, o, o, o, o, M}, 4));
    EXPECT_EQ(L"1 [2-4] 5 [6-6] 7 ", rows({o, o, o, o, M, o, M}, 5));
    EXPECT_EQ(L"[1-3] 4 5 ", rows({o, o, o, M, M}, 3));
    EXPECT_EQ(L"1 2 [3-5] ", rows({M, M, M, M, M}, 3)) << "more marked entries than room";
    EXPECT_EQ(L"[1-2] ", rows({M, M}, 1));
    EXPECT_EQ(L"", rows({}, 5));
}

TEST(CheckScreenColumns, CountsChineseAsTwoAndCutsInTheMiddle) {
    EXPECT_EQ(4u, ColumnsOf(L"abcd"));
    EXPECT_EQ(7u, ColumnsOf(L"中文：x"));
    EXPECT_EQ(L"short", FitColumns(L"short", 10));
    EXPECT_EQ(L"C:\\Program...cle\\Java\\javapath",
              FitColumns(L"C:\\Program Files\\Common Files\\Oracle\\Java\\javapath", 30));
    const std::wstring chinese = FitColumns(L"C:\\很长很长很长很长很长很长的文件夹\\bin", 20);
    EXPECT_LE(ColumnsOf(chinese), 20u);
    EXPECT_EQ(L"\\bin", chinese.substr(chinese.size() - 4));
    // A character outside the BMP is a surrogate pair: two columns, never cut in half.
    const std::wstring pairs = L"C:\\\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\\bin";
    EXPECT_EQ(19u, ColumnsOf(pairs));
    EXPECT_EQ(L"C:\\...\U0001F600\U0001F600\\bin", FitColumns(pairs, 14));
}

}  // namespace
