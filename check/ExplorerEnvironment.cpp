#include "ExplorerEnvironment.h"

#include "EnvironmentEntries.h"
#include "NameCompare.h"
#include "UniqueHandle.h"

#include <windows.h>

#include <tlhelp32.h>

#include <memory>

namespace {

struct EnvironmentStringsFreer {
    void operator()(wchar_t* strings) const { FreeEnvironmentStringsW(strings); }
};

struct ParentProcess {
    DWORD id = 0;
    std::wstring file;
};

ParentProcess Parent() {
    ParentProcess parent;
    const UniqueHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
    if (!snapshot.Valid()) return parent;
    const DWORD self = GetCurrentProcessId();
    PROCESSENTRY32W entry = {};
    entry.dwSize = sizeof(entry);
    for (BOOL more = Process32FirstW(snapshot.Get(), &entry); more; more = Process32NextW(snapshot.Get(), &entry)) {
        if (entry.th32ProcessID == self) parent.id = entry.th32ParentProcessID;
    }
    if (parent.id == 0) return parent;
    entry.dwSize = sizeof(entry);
    for (BOOL more = Process32FirstW(snapshot.Get(), &entry); more; more = Process32NextW(snapshot.Get(), &entry)) {
        if (entry.th32ProcessID == parent.id) parent.file = entry.szExeFile;
    }
    return parent;
}

ULONGLONG CreationTime(HANDLE process) {
    FILETIME created = {}, exited = {}, kernel = {}, user = {};
    if (!GetProcessTimes(process, &created, &exited, &kernel, &user)) return 0;
    return (static_cast<ULONGLONG>(created.dwHighDateTime) << 32) | created.dwLowDateTime;
}

// The parent's process id may have been given to another process after the parent ended:
// only a process that started before this one can be the parent.
bool StartedBeforeThisOne(DWORD id) {
    const UniqueHandle process(OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, id));
    if (!process.Valid()) return false;
    const ULONGLONG parent = CreationTime(process.Get());
    const ULONGLONG self = CreationTime(GetCurrentProcess());
    return parent != 0 && self != 0 && parent <= self;
}

}  // namespace

bool IsExplorerFile(const std::wstring& name) {
    return SameName(name.substr(name.rfind(L'\\') + 1), L"explorer.exe");
}

void NoteExplorersEnvironment(CheckFacts& facts) {
    const ParentProcess parent = Parent();
    if (!IsExplorerFile(parent.file) || !StartedBeforeThisOne(parent.id)) return;
    const std::unique_ptr<wchar_t, EnvironmentStringsFreer> strings(GetEnvironmentStringsW());
    if (!strings) return;
    facts.startedByExplorer = true;
    for (const EnvironmentEntry& entry : ParseEnvironmentBlock(strings.get())) {
        if (SameName(entry.name, L"Java_Home") || SameName(entry.name, L"Path")) facts.explorerGave.push_back(entry);
    }
}
