#include "Verdict.h"

#include "EnvironmentEntries.h"
#include "NameCompare.h"

Verdict JudgeFacts(const CheckFacts& facts) {
    if (facts.machineKey.failed || facts.userKey.failed || facts.environment.failed) {
        return {2, Cause::CannotRead};
    }
    const StoredVariable* javaHome = FindVariable(facts.machine, L"Java_Home");
    if (javaHome == nullptr || javaHome->type == StoredType::Other || javaHome->text.empty()) {
        return {1, Cause::NoJavaHome};
    }
    if (!facts.jdk.hasJava) return {1, Cause::NoJavaExe};

    const std::wstring* ownJavaHome = FindEntry(facts.newProcess, L"Java_Home");
    if (ownJavaHome == nullptr || !SamePath(*ownJavaHome, facts.jdk.folder)) {
        const bool userVariable = FindVariable(facts.user, L"Java_Home") != nullptr;
        return {1, userVariable ? Cause::OverriddenJavaHome : Cause::OtherJavaHome};
    }

    for (size_t i = 0; i < facts.path.size(); ++i) {
        const PathEntryFacts& entry = facts.path[i];
        if (!entry.javaFile.empty()) {
            if (!SamePath(entry.javaFile, facts.jdk.javaExe)) return {1, Cause::OtherJavaFirst, i};
            if (!facts.jdk.hasJavac) return {1, Cause::NoJavac, i};
            return {0, Cause::None, i};
        }
        if (entry.unexpanded && entry.javaWhenExpanded) return {1, Cause::PathNotExpanded, i};
    }
    return {1, Cause::NoJavaOnPath};
}
