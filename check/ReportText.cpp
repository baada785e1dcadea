#include "ReportText.h"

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

std::wstring WithType(const StoredVariable& variable) {
    return variable.name + L"（" + TypeName(variable.rawType) + L"）";
}

void Add(std::vector<std::wstring>& lines, const std::wstring& line) {
    lines.push_back(FitColumns(line, kReportColumns));
}

void AddFailures(const CheckFacts& facts, std::vector<std::wstring>& lines) {
    if (facts.machineKey.failed) {
        Add(lines, L"无法读取系统变量（HKLM\\...\\Session Manager\\Environment，错误 " +
                       Number(facts.machineKey.code) + L"）");
    }
    if (facts.userKey.failed) {
        Add(lines, L"无法读取用户变量（HKCU\\Environment，错误 " + Number(facts.userKey.code) + L"）");
    }
    if (facts.environment.failed) {
        Add(lines, L"无法得到新程序的环境（CreateEnvironmentBlock，错误 " + Number(facts.environment.code) + L"）");
    }
}

void AddMachineJavaHome(const CheckFacts& facts, std::vector<std::wstring>& lines) {
    const StoredVariable* javaHome = FindVariable(facts.machine, L"Java_Home");
    if (javaHome == nullptr) {
        Add(lines, L"系统变量 Java_Home：没有");
        return;
    }
    Add(lines, L"系统变量 " + WithType(*javaHome) + L"：" + javaHome->text);
    if (javaHome->type == StoredType::Other || javaHome->text.empty()) return;
    if (javaHome->text != facts.jdk.folder) Add(lines, L"  展开后：" + facts.jdk.folder);
    const auto has = [](bool present) { return present ? std::wstring(L"有") : std::wstring(L"没有"); };
    Add(lines, L"  bin\\java.exe：" + has(facts.jdk.hasJava) + L"　bin\\javac.exe：" + has(facts.jdk.hasJavac) +
                   L"　版本：" + (facts.jdk.version.empty() ? std::wstring(L"不明") : facts.jdk.version));
}

void AddUserVariables(const CheckFacts& facts, std::vector<std::wstring>& lines) {
    bool any = false;
    if (const StoredVariable* javaHome = FindVariable(facts.user, L"Java_Home")) {
        Add(lines, L"用户变量 " + WithType(*javaHome) + L"：" + javaHome->text + L"，代替系统变量的值");
        any = true;
    }
    if (const StoredVariable* path = FindVariable(facts.user, L"Path")) {
        Add(lines, L"用户变量 " + WithType(*path) + L"：接在系统变量 Path 之后");
        any = true;
    }
    if (const StoredVariable* classPath = FindVariable(facts.user, L"CLASSPATH")) {
        Add(lines, L"用户变量 " + WithType(*classPath) + L"：" + classPath->text + L"，代替系统变量的值");
        any = true;
    }
    if (!any) Add(lines, L"用户变量：没有 Java_Home、Path、CLASSPATH");
}

std::wstring EntryLabel(const CheckFacts& facts, size_t index) {
    return L"Path 第 " + Number(index + 1) + L" 项 " + facts.path[index].text;
}

// Why an entry was left as written: the Path it comes from is stored as REG_SZ, or the
// variable it names had no value yet when Windows expanded that Path.
std::wstring WhyNotExpanded(const CheckFacts& facts, size_t index) {
    const std::wstring& text = facts.path[index].text;
    const struct {
        const std::vector<StoredVariable>* scope;
        const wchar_t* label;
    } scopes[] = {{&facts.machine, L"系统变量"}, {&facts.user, L"用户变量"}};
    for (const auto& scope : scopes) {
        const StoredVariable* path = FindVariable(*scope.scope, L"Path");
        if (path == nullptr || path->type == StoredType::ExpandString) continue;
        for (const std::wstring& entry : SplitPathList(path->text)) {
            if (entry == text) {
                return std::wstring(scope.label) + L" Path 的类型是 " + TypeName(path->rawType) +
                       L"，Windows 不展开其中的 %变量%";
            }
        }
    }
    return L"展开 Path 时其中的变量还没有值";
}

// The file name at the end of a path.
std::wstring FileName(const std::wstring& path) {
    return path.substr(path.rfind(L'\\') + 1);
}

// The extension of a file name, in capitals as PATHEXT lists it, e.g. ".BAT".
std::wstring Extension(const std::wstring& path) {
    const size_t dot = path.rfind(L'.');
    std::wstring extension = dot != std::wstring::npos ? path.substr(dot) : std::wstring();
    for (wchar_t& c : extension) {
        if (c >= L'a' && c <= L'z') c = static_cast<wchar_t>(c - L'a' + L'A');
    }
    return extension;
}

std::wstring PathextText(const CheckFacts& facts) {
    const std::wstring* pathext = FindEntry(facts.newProcess, L"PATHEXT");
    return pathext != nullptr ? L"PATHEXT=" + *pathext : std::wstring(L"没有 PATHEXT");
}

// Why the new Java_Home still holds %NAME%: the machine's value is stored as REG_SZ, or the
// variable it names had no value yet when Windows expanded it.
std::wstring WhyJavaHomeNotExpanded(const CheckFacts& facts) {
    const StoredVariable* javaHome = FindVariable(facts.user, L"Java_Home");
    const wchar_t* scope = L"用户变量";
    if (javaHome == nullptr) {
        javaHome = FindVariable(facts.machine, L"Java_Home");
        scope = L"系统变量";
    }
    if (javaHome != nullptr && javaHome->type != StoredType::ExpandString) {
        return std::wstring(scope) + L" Java_Home 的类型是 " + TypeName(javaHome->rawType) +
               L"，Windows 不展开其中的 %变量%";
    }
    return L"Windows 展开它时其中的变量还没有值";
}

// Why new programs get no Path: a stored Path of a type Windows leaves out of the
// environment, one left out for its length, or none at all.
std::wstring WhyNoPath(const CheckFacts& facts) {
    for (const auto* scope : {&facts.machine, &facts.user}) {
        const StoredVariable* path = FindVariable(*scope, L"Path");
        if (path != nullptr && path->type == StoredType::Other) {
            return std::wstring(scope == &facts.machine ? L"系统变量" : L"用户变量") + L" Path 的类型是 " +
                   TypeName(path->rawType) + L"，不是文本，Windows 不用它。";
        }
    }
    if (const StoredVariable* path = FindVariable(facts.machine, L"Path")) {
        return L"系统变量 Path 有 " + Number(path->text.size()) + L" 个字符，Windows 没有把它放进新程序的环境。";
    }
    return L"系统变量和用户变量中都没有 Path。";
}

void AddVerdict(const CheckFacts& facts, const Verdict& verdict, std::vector<std::wstring>& lines) {
    switch (verdict.cause) {
    case Cause::None:
        Add(lines, L"结论：正常。新打开的命令提示符运行 Java_Home 指定的 JDK。");
        return;
    case Cause::CannotRead:
        Add(lines, L"结论：无法读取所需的信息，不能检查。");
        return;
    case Cause::NoJavaHome:
        Add(lines, L"结论：没有可用的系统变量 Java_Home。请用 Kestrune 配置 JDK 目录。");
        return;
    case Cause::NoJavaExe:
        Add(lines, L"结论：Java_Home 的目录中没有 bin\\java.exe，不是 JDK 目录。");
        return;
    case Cause::JavaHomeIsFile:
        Add(lines, L"结论：Java_Home 指向的是一个文件，不是 JDK 目录。");
        return;
    case Cause::JavaHomeNotExpanded:
        Add(lines, L"结论：新程序的 Java_Home 是 " + facts.jdk.folder + L"，没有展开，");
        Add(lines, kIndent + WhyJavaHomeNotExpanded(facts) + L"。");
        return;
    case Cause::JavaInStartFolder:
        Add(lines, L"结论：命令提示符先在起始目录中找命令，那里的 java 先于 Path 运行：");
        Add(lines, kIndent + facts.startFolder.javaFile);
        Add(lines, kIndent + L"（PowerShell 不在当前目录中找命令，不受它影响。）");
        return;
    case Cause::NoPath:
        Add(lines, L"结论：新程序的环境中没有 Path，命令提示符找不到 java。");
        Add(lines, kIndent + WhyNoPath(facts));
        return;
    case Cause::PathextPicksOther:
        Add(lines, L"结论：JDK 的 bin 中 " + FileName(facts.path[verdict.entry].javaFile) +
                       L" 先于 java.exe 运行，PATHEXT 把 " + Extension(facts.path[verdict.entry].javaFile) +
                       L" 排在前面：");
        Add(lines, kIndent + PathextText(facts));
        return;
    case Cause::PathextWithoutExe:
        Add(lines, L"结论：PATHEXT 中没有 .EXE，命令提示符不运行 JDK 的 java.exe：");
        Add(lines, kIndent + PathextText(facts));
        return;
    case Cause::ExplorerNotTold:
        Add(lines, L"结论：桌面（Explorer）还在给新程序旧的 Java_Home 或 Path，");
        Add(lines, kIndent + L"从桌面和开始菜单打开的命令提示符要注销并重新登录后才得到新的值。");
        return;
    case Cause::OverriddenJavaHome:
        Add(lines, L"结论：用户变量 " + FindVariable(facts.user, L"Java_Home")->name +
                       L" 代替了系统变量 Java_Home，新程序得到另一个目录。");
        return;
    case Cause::OtherJavaHome:
        Add(lines, L"结论：新程序的 Java_Home 不是系统变量 Java_Home 的目录。");
        return;
    case Cause::OtherJavaFirst:
        Add(lines, L"结论：Path 中更靠前的目录有 java，它先于 JDK 的 java 运行：");
        Add(lines, kIndent + EntryLabel(facts, verdict.entry));
        return;
    case Cause::PathNotExpanded:
        Add(lines, L"结论：" + EntryLabel(facts, verdict.entry) + L" 没有展开，");
        Add(lines, kIndent + WhyNotExpanded(facts, verdict.entry) + L"。");
        return;
    case Cause::NoJavaOnPath:
        Add(lines, L"结论：Path 中没有含 java 的目录，应有：");
        Add(lines, kIndent + JoinPath(facts.jdk.folder, L"bin"));
        return;
    case Cause::NoJavac:
        Add(lines, L"结论：这是 Java 运行环境：java 能运行，但没有 bin\\javac.exe，不能编译。");
        Add(lines, kIndent + L"请把 Java_Home 配置为 JDK 目录。");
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
    case Cause::JavaHomeNotExpanded:
    case Cause::NoPath:
    case Cause::PathextPicksOther:
    case Cause::PathextWithoutExe:
    case Cause::ExplorerNotTold:
        return 2;
    case Cause::JavaInStartFolder:
        return 3;
    default:
        return 1;
    }
}

// The folder the java that runs comes from: the start folder, or the first Path entry with
// a java command; null when there is none.
const PathEntryFacts* RunningJava(const CheckFacts& facts) {
    if (!facts.startFolder.javaFile.empty()) return &facts.startFolder;
    for (const PathEntryFacts& entry : facts.path) {
        if (!entry.javaFile.empty()) return &entry;
    }
    return nullptr;
}

void AddNewProcess(const CheckFacts& facts, const Verdict& verdict, std::vector<std::wstring>& lines) {
    const std::wstring* javaHome = FindEntry(facts.newProcess, L"Java_Home");
    Add(lines, L"新程序的 Java_Home：" + (javaHome != nullptr ? *javaHome : std::wstring(L"没有")));

    Add(lines, L"新程序的 Path（" + Number(facts.path.size()) + L" 项；* 有 java，! 有未展开的 %变量%）：");
    std::vector<bool> marked;
    size_t width = 2;
    for (const PathEntryFacts& entry : facts.path) marked.push_back(!entry.javaFile.empty() || entry.unexpanded);
    if (Number(facts.path.size()).size() > width) width = Number(facts.path.size()).size();
    // What follows the listing: the java that runs, where a link leads, and the verdict.
    const PathEntryFacts* runs = RunningJava(facts);
    const size_t after = 1 + (runs != nullptr && !runs->linkTarget.empty() ? 1 : 0) + VerdictLines(verdict);
    const size_t room = kReportLines > lines.size() + after ? kReportLines - lines.size() - after : 1;
    for (const PathRow& row : ChoosePathRows(marked, room)) {
        if (row.omitted) {
            Add(lines, std::wstring(width + 4, L' ') + L"...（省略第 " + Number(row.first + 1) + L"-" +
                           Number(row.last + 1) + L" 项）");
            continue;
        }
        const PathEntryFacts& entry = facts.path[row.first];
        std::wstring number = Number(row.first + 1);
        number.insert(0, width - number.size() + 1, L' ');
        const wchar_t mark = !entry.javaFile.empty() ? L'*' : entry.unexpanded ? L'!' : L' ';
        Add(lines, number + L' ' + mark + L' ' + entry.text);
    }

    if (runs == nullptr) {
        Add(lines, L"运行的 java：没有（Path 中找不到 java）");
        return;
    }
    Add(lines, L"运行的 java：" + runs->javaFile + (runs == &facts.startFolder ? L"（起始目录）" : L""));
    if (!runs->linkTarget.empty()) Add(lines, L"  它是链接，指向：" + runs->linkTarget);
}

}  // namespace

std::wstring TypeName(uint32_t rawType) {
    switch (rawType) {
    case 0: return L"REG_NONE";
    case 1: return L"REG_SZ";
    case 2: return L"REG_EXPAND_SZ";
    case 3: return L"REG_BINARY";
    case 4: return L"REG_DWORD";
    case 7: return L"REG_MULTI_SZ";
    case 11: return L"REG_QWORD";
    default: return L"类型 " + Number(rawType);
    }
}

std::vector<std::wstring> ReportLines(const CheckFacts& facts, const Verdict& verdict) {
    std::vector<std::wstring> lines;
    Add(lines, L"Kestrune 检查：新打开的命令提示符运行哪个 java");
    if (verdict.cause == Cause::CannotRead) {
        AddFailures(facts, lines);
    } else {
        AddMachineJavaHome(facts, lines);
        AddUserVariables(facts, lines);
        AddNewProcess(facts, verdict, lines);
    }
    AddVerdict(facts, verdict, lines);
    return lines;
}
