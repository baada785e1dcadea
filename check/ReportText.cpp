#include "ReportText.h"

#include "Bilingual.h"
#include "CommandSearch.h"
#include "EnvironmentEntries.h"
#include "NameCompare.h"
#include "PathListing.h"
#include "ScreenColumns.h"

namespace {

const std::wstring kIndent = L"      ";

std::wstring Number(size_t value) {
    return std::to_wstring(value);
}

// The report as it is made: its language and the lines so far.
struct Report {
    Language language;
    std::vector<std::wstring> lines;

    std::wstring Text(const Bilingual& text, const std::vector<std::wstring>& values = {}) const {
        return Say(language, text, values);
    }
    void Add(const Bilingual& text, const std::vector<std::wstring>& values = {}) {
        AddLine(Text(text, values));
    }
    // A line that reads the same in both languages: a Path entry with its number and mark.
    void AddLine(const std::wstring& line) {
        lines.push_back(FitColumns(line, kReportColumns));
    }
};

std::wstring WithType(const Report& report, const StoredVariable& variable) {
    return report.Text({L"{1}（{2}）", L"{1} ({2})"}, {variable.name, TypeName(report.language, variable.rawType)});
}

void AddFailures(const CheckFacts& facts, Report& report) {
    if (facts.machineKey.failed) {
        report.Add({L"无法读取系统变量（HKLM\\...\\Session Manager\\Environment，错误 {1}）",
                    L"Cannot read system variables (HKLM\\...\\Session Manager\\Environment, error {1})"},
                   {Number(facts.machineKey.code)});
    }
    if (facts.userKey.failed) {
        report.Add({L"无法读取用户变量（HKCU\\Environment，错误 {1}）",
                    L"Cannot read user variables (HKCU\\Environment, error {1})"},
                   {Number(facts.userKey.code)});
    }
    if (facts.environment.failed) {
        report.Add({L"无法得到新程序的环境（CreateEnvironmentBlock，错误 {1}）",
                    L"Cannot get the environment of new programs (CreateEnvironmentBlock, error {1})"},
                   {Number(facts.environment.code)});
    }
}

void AddMachineJavaHome(const CheckFacts& facts, Report& report) {
    const StoredVariable* javaHome = FindVariable(facts.machine, L"Java_Home");
    if (javaHome == nullptr) {
        report.Add({L"系统变量 Java_Home：没有", L"System variable Java_Home: none"});
        return;
    }
    report.Add({L"系统变量 {1}：{2}", L"System variable {1}: {2}"}, {WithType(report, *javaHome), javaHome->text});
    if (javaHome->type == StoredType::Other || javaHome->text.empty()) return;
    if (javaHome->text != facts.jdk.folder) report.Add({L"  展开后：{1}", L"  Expanded: {1}"}, {facts.jdk.folder});
    const auto has = [&](bool present) {
        return present ? report.Text({L"有", L"yes"}) : report.Text({L"没有", L"no"});
    };
    const std::wstring version = facts.jdk.version.empty() ? report.Text({L"不明", L"unknown"}) : facts.jdk.version;
    report.Add({L"  bin\\java.exe：{1}　bin\\javac.exe：{2}　版本：{3}",
                L"  bin\\java.exe: {1}  bin\\javac.exe: {2}  Version: {3}"},
               {has(facts.jdk.hasJava), has(facts.jdk.hasJavac), version});
}

void AddUserVariables(const CheckFacts& facts, Report& report) {
    bool any = false;
    if (const StoredVariable* javaHome = FindVariable(facts.user, L"Java_Home")) {
        report.Add({L"用户变量 {1}：{2}，代替系统变量的值", L"User variable {1}: {2}, replaces the system one"},
                   {WithType(report, *javaHome), javaHome->text});
        any = true;
    }
    if (const StoredVariable* path = FindVariable(facts.user, L"Path")) {
        report.Add({L"用户变量 {1}：接在系统变量 Path 之后", L"User variable {1}: appended to the system variable Path"},
                   {WithType(report, *path)});
        any = true;
    }
    if (const StoredVariable* classPath = FindVariable(facts.user, L"CLASSPATH")) {
        report.Add({L"用户变量 {1}：{2}，代替系统变量的值", L"User variable {1}: {2}, replaces the system one"},
                   {WithType(report, *classPath), classPath->text});
        any = true;
    }
    if (!any) report.Add({L"用户变量：没有 Java_Home、Path、CLASSPATH", L"User variables: no Java_Home, Path or CLASSPATH"});
}

std::wstring EntryLabel(const CheckFacts& facts, const Report& report, size_t index) {
    return report.Text({L"Path 第 {1} 项 {2}", L"Path entry {1} {2}"}, {Number(index + 1), facts.path[index].text});
}

// Why an entry was left as written: the Path it comes from is stored as REG_SZ, or the
// variable it names had no value yet when Windows expanded that Path.
std::wstring WhyNotExpanded(const CheckFacts& facts, const Report& report, size_t index) {
    const std::wstring& text = facts.path[index].text;
    const struct {
        const std::vector<StoredVariable>* scope;
        Bilingual sentence;
    } scopes[] = {
        {&facts.machine,
         {L"系统变量 Path 的类型是 {1}，Windows 不展开其中的 %变量%。", L"The system variable Path is {1}, which Windows does not expand."}},
        {&facts.user,
         {L"用户变量 Path 的类型是 {1}，Windows 不展开其中的 %变量%。", L"The user variable Path is {1}, which Windows does not expand."}},
    };
    for (const auto& scope : scopes) {
        const StoredVariable* path = FindVariable(*scope.scope, L"Path");
        if (path == nullptr || path->type == StoredType::ExpandString) continue;
        for (const std::wstring& entry : SplitPathList(path->text)) {
            if (entry == text) return report.Text(scope.sentence, {TypeName(report.language, path->rawType)});
        }
    }
    return report.Text({L"展开 Path 时其中的变量还没有值。", L"Its variable had no value yet when Windows expanded Path."});
}

void AddVerdict(const CheckFacts& facts, const Verdict& verdict, Report& report) {
    switch (verdict.cause) {
    case Cause::None:
        report.Add({L"结论：正常。新打开的命令提示符运行 Java_Home 指定的 JDK。",
                    L"Verdict: OK. A new Command Prompt runs the JDK that Java_Home names."});
        return;
    case Cause::CannotRead:
        report.Add({L"结论：无法读取所需的信息，不能检查。", L"Verdict: cannot check, as what it needs could not be read."});
        return;
    case Cause::NoJavaHome:
        report.Add({L"结论：没有可用的系统变量 Java_Home。请用 Kestrune 配置 JDK 目录。",
                    L"Verdict: no usable system variable Java_Home. Set a JDK folder with Kestrune."});
        return;
    case Cause::NoJavaExe:
        report.Add({L"结论：Java_Home 的目录中没有 bin\\java.exe，不是 JDK 目录。",
                    L"Verdict: the Java_Home folder has no bin\\java.exe; it is not a JDK folder."});
        return;
    case Cause::OverriddenJavaHome:
        report.Add({L"结论：用户变量 {1} 代替了系统变量 Java_Home，新程序得到另一个目录。",
                    L"Verdict: user variable {1} overrides the system one for new programs."},
                   {FindVariable(facts.user, L"Java_Home")->name});
        return;
    case Cause::OtherJavaHome:
        report.Add({L"结论：新程序的 Java_Home 不是系统变量 Java_Home 的目录。",
                    L"Verdict: the Java_Home of new programs is not the system variable's folder."});
        return;
    case Cause::OtherJavaFirst:
        report.Add({L"结论：Path 中更靠前的目录有 java，它先于 JDK 的 java 运行：",
                    L"Verdict: an earlier folder in Path has java, which runs before the JDK's:"});
        report.AddLine(kIndent + EntryLabel(facts, report, verdict.entry));
        return;
    case Cause::PathNotExpanded:
        report.Add({L"结论：{1} 没有展开，", L"Verdict: {1} is not expanded."}, {EntryLabel(facts, report, verdict.entry)});
        report.AddLine(kIndent + WhyNotExpanded(facts, report, verdict.entry));
        return;
    case Cause::NoJavaOnPath:
        report.Add({L"结论：Path 中没有含 java 的目录，应有：", L"Verdict: no folder in Path has java. Path should have:"});
        report.AddLine(kIndent + JoinPath(facts.jdk.folder, L"bin"));
        return;
    case Cause::NoJavac:
        report.Add({L"结论：这是 Java 运行环境：java 能运行，但没有 bin\\javac.exe，不能编译。",
                    L"Verdict: a Java runtime: java runs, but it has no bin\\javac.exe to compile."});
        report.AddLine(kIndent + report.Text({L"请把 Java_Home 配置为 JDK 目录。", L"Set Java_Home to a JDK folder."}));
        return;
    }
}

// Lines the verdict takes, so the Path listing can have the rest of the screen.
size_t VerdictLines(const Verdict& verdict) {
    switch (verdict.cause) {
    case Cause::OtherJavaFirst:
    case Cause::PathNotExpanded:
    case Cause::NoJavaOnPath:
    case Cause::NoJavac:
        return 2;
    default:
        return 1;
    }
}

void AddNewProcess(const CheckFacts& facts, const Verdict& verdict, Report& report) {
    const std::wstring* javaHome = FindEntry(facts.newProcess, L"Java_Home");
    if (javaHome != nullptr) {
        report.Add({L"新程序的 Java_Home：{1}", L"Java_Home of new programs: {1}"}, {*javaHome});
    } else {
        report.Add({L"新程序的 Java_Home：没有", L"Java_Home of new programs: none"});
    }

    report.Add({L"新程序的 Path（{1} 项；* 有 java，! 有未展开的 %变量%）：",
                L"Path of new programs, {1} entries (* has java, ! unexpanded %variable%):"},
               {Number(facts.path.size())});
    std::vector<bool> marked;
    size_t width = 2;
    for (const PathEntryFacts& entry : facts.path) marked.push_back(!entry.javaFile.empty() || entry.unexpanded);
    if (Number(facts.path.size()).size() > width) width = Number(facts.path.size()).size();
    // What follows the listing: the java that runs and the verdict.
    const size_t after = 1 + VerdictLines(verdict);
    const size_t room = kReportLines > report.lines.size() + after ? kReportLines - report.lines.size() - after : 1;
    for (const PathRow& row : ChoosePathRows(marked, room)) {
        if (row.omitted) {
            report.Add({L"{1}...（省略第 {2}-{3} 项）", L"{1}...(entries {2}-{3} left out)"},
                       {std::wstring(width + 4, L' '), Number(row.first + 1), Number(row.last + 1)});
            continue;
        }
        const PathEntryFacts& entry = facts.path[row.first];
        std::wstring number = Number(row.first + 1);
        number.insert(0, width - number.size() + 1, L' ');
        const wchar_t mark = !entry.javaFile.empty() ? L'*' : entry.unexpanded ? L'!' : L' ';
        report.AddLine(number + L' ' + mark + L' ' + entry.text);
    }

    for (const PathEntryFacts& entry : facts.path) {
        if (!entry.javaFile.empty()) {
            report.Add({L"运行的 java：{1}", L"Java that runs: {1}"}, {entry.javaFile});
            return;
        }
    }
    report.Add({L"运行的 java：没有（Path 中找不到 java）", L"Java that runs: none (no java in Path)"});
}

}  // namespace

std::wstring TypeName(Language language, uint32_t rawType) {
    switch (rawType) {
    case 0: return L"REG_NONE";
    case 1: return L"REG_SZ";
    case 2: return L"REG_EXPAND_SZ";
    case 3: return L"REG_BINARY";
    case 4: return L"REG_DWORD";
    case 7: return L"REG_MULTI_SZ";
    case 11: return L"REG_QWORD";
    default: return Say(language, {L"类型 {1}", L"type {1}"}, {Number(rawType)});
    }
}

std::vector<std::wstring> ReportLines(const CheckFacts& facts, const Verdict& verdict, Language language) {
    Report report{language, {}};
    report.Add({L"Kestrune 检查：新打开的命令提示符运行哪个 java", L"Kestrune check: which java a new Command Prompt runs"});
    if (verdict.cause == Cause::CannotRead) {
        AddFailures(facts, report);
    } else {
        AddMachineJavaHome(facts, report);
        AddUserVariables(facts, report);
        AddNewProcess(facts, verdict, report);
    }
    AddVerdict(facts, verdict, report);
    return report.lines;
}

std::wstring ClosePrompt(Language language) {
    return Say(language, {L"按任意键关闭", L"Press any key to close"});
}
