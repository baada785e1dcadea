#include "ConfigureAction.h"

#include "AnsiText.h"
#include "EnvironmentStore.h"
#include "JdkSettings.h"
#include "PathJoin.h"

const wchar_t* ConfigureMessage(const Text& readBack, const Text& folder) {
    return readBack == folder ? kConfiguredMessage : kNotConfiguredMessage;
}

void OnConfigureClicked(ActionHost& host) {
    EnvironmentStore store;
    Text folder;
    // A name the code page cannot hold would be stored as something else and then read back
    // equal to the same lossy reading: refuse it before anything is written.
    if (!ExactAnsiFromWide(host.FolderText(), folder)) {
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
    const Text readBack = store.ReadVariable(false, kJavaHomeName);
    // Before the box, so a console opened while it is up already has the new values. A run
    // that changed nothing has nothing to announce.
    if (javaHomeWritten || pathWritten || classPathWritten) host.AnnounceEnvironmentChange();
    // A second reading that cannot be held exactly equals no stored value.
    Text shownNow;
    const bool comparable = ExactAnsiFromWide(host.FolderText(), shownNow);
    host.ShowInformation(comparable ? ConfigureMessage(readBack, shownNow) : kNotConfiguredMessage);
}
