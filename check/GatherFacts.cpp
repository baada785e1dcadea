#include "GatherFacts.h"

#include "CommandSearch.h"
#include "EnvironmentEntries.h"
#include "Expansion.h"
#include "FileProbe.h"
#include "JdkRelease.h"
#include "NameCompare.h"
#include "RegistryVariables.h"

namespace {

// A release file is a few hundred bytes; more than this is not one.
constexpr unsigned kReleaseFileLimit = 64 * 1024;

ReadResult Outcome(DWORD status, bool missingIsFine = false) {
    if (status == ERROR_SUCCESS || (missingIsFine && status == ERROR_FILE_NOT_FOUND)) return {};
    return {true, status};
}

JdkFolderFacts LookAtJdkFolder(const StoredVariable& javaHome, const std::vector<EnvironmentEntry>& environment) {
    JdkFolderFacts jdk;
    jdk.folder = javaHome.type == StoredType::ExpandString ? ExpandReferences(javaHome.text, environment)
                                                           : javaHome.text;
    const std::wstring javaExe = JoinPath(jdk.folder, L"bin\\java.exe");
    jdk.hasJava = IsFile(javaExe);
    jdk.hasJavac = IsFile(JoinPath(jdk.folder, L"bin\\javac.exe"));
    jdk.version = JavaVersionFromRelease(ReadFileStart(JoinPath(jdk.folder, L"release"), kReleaseFileLimit));
    jdk.javaExe = ComparablePath(javaExe);
    return jdk;
}

std::vector<PathEntryFacts> WalkPath(const std::vector<EnvironmentEntry>& environment) {
    std::vector<PathEntryFacts> entries;
    const std::wstring* path = FindEntry(environment, L"Path");
    if (path == nullptr) return entries;
    const std::vector<std::wstring> extensions = CommandExtensions(FindEntry(environment, L"PATHEXT"));
    for (const std::wstring& folder : SplitPathList(*path)) {
        PathEntryFacts entry;
        entry.text = folder;
        const std::wstring found = FindCommandIn(folder, L"java", extensions, IsFile);
        if (!found.empty()) entry.javaFile = ComparablePath(found);
        const std::wstring expanded = ExpandReferences(folder, environment, &entry.unexpanded);
        if (entry.unexpanded) entry.javaWhenExpanded = !FindCommandIn(expanded, L"java", extensions, IsFile).empty();
        entries.push_back(entry);
    }
    return entries;
}

}  // namespace

CheckFacts GatherFacts(const EnvironmentBlockFunctions& functions) {
    CheckFacts facts;
    facts.machineKey = Outcome(ReadStoredVariables(HKEY_LOCAL_MACHINE, kMachineEnvironmentKey, facts.machine));
    facts.userKey = Outcome(ReadStoredVariables(HKEY_CURRENT_USER, kUserEnvironmentKey, facts.user), true);
    facts.environment = Outcome(ReadNewProcessEnvironment(functions, facts.newProcess));
    if (facts.machineKey.failed || facts.userKey.failed || facts.environment.failed) return facts;

    const StoredVariable* javaHome = FindVariable(facts.machine, L"Java_Home");
    if (javaHome != nullptr && javaHome->type != StoredType::Other && !javaHome->text.empty()) {
        facts.jdk = LookAtJdkFolder(*javaHome, facts.newProcess);
    }
    facts.path = WalkPath(facts.newProcess);
    return facts;
}
