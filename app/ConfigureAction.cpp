#include "ConfigureAction.h"

#include "AnsiText.h"
#include "EnvironmentStore.h"
#include "FolderInBox.h"
#include "JdkSettings.h"
#include "PathJoin.h"

namespace {

// The folder the edit box names now, as the code page holds it; false when it names none or
// the code page cannot hold it exactly.
bool FolderNamed(ActionHost& host, Text& folder) {
    const std::wstring named = FolderInBox(host.FolderText());
    return !named.empty() && ExactAnsiFromWide(named, folder);
}

}  // namespace

const wchar_t* ConfigureMessage(const Text& readBack, const Text& folder) {
    return readBack == folder ? kConfiguredMessage : kNotConfiguredMessage;
}

void OnConfigureClicked(ActionHost& host) {
    EnvironmentStore store;
    const std::wstring named = FolderInBox(host.FolderText());
    // An empty box would wipe the machine's Java_Home and add Path entries that name the
    // root of the current drive.
    if (named.empty()) {
        host.ShowInformation(kNoFolderMessage);
        return;
    }
    Text folder;
    // A name the code page cannot hold would be stored as something else and then read back
    // equal to the same lossy reading: refuse it before anything is written.
    if (!ExactAnsiFromWide(named, folder)) {
        host.ShowInformation(kUnstorableFolderMessage);
        return;
    }
    const bool javaHomeWritten = store.WriteVariable(false, kJavaHomeName, folder);

    // Path is extended only from a value really read from the machine-wide scope and held
    // without loss; otherwise it is left as it is. A fallback to this process's own Path
    // would copy the user's entries into it, and a failed read would wipe it.
    Text oldPath;
    bool pathWritten = false;
    if (store.ReadScopeVariable(false, kPathName, oldPath)) {
        pathWritten = store.WriteVariable(false, kPathName, JoinPath(oldPath, kJdkPathEntries));
    }

    const bool classPathWritten = store.WriteVariable(false, kClassPathName, kJdkClassPath);
    // The machine-wide value alone: this process's own environment may hold the user's
    // JAVA_HOME, which says nothing about what was written. A failed read leaves it empty.
    Text readBack;
    store.ReadScopeVariable(false, kJavaHomeName, readBack);
    // Before the box, so a console opened while it is up already has the new values. A run
    // that changed nothing has nothing to announce.
    if (javaHomeWritten || pathWritten || classPathWritten) host.AnnounceEnvironmentChange();
    // A second reading that names no folder, or none the code page holds, equals no value.
    Text shownNow;
    host.ShowInformation(FolderNamed(host, shownNow) ? ConfigureMessage(readBack, shownNow)
                                                     : kNotConfiguredMessage);
}
