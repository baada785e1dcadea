#include "OpenDirAction.h"

#include "AnsiText.h"
#include "DeriveJdkFolder.h"
#include "JdkSettings.h"

void OnOpenDirClicked(ActionHost& host) {
    host.ShowInformation(kOpenJavaHint);
    if (!host.ShowFileDialog()) return;
    Text chosen;
    if (!ExactAnsiFromWide(host.ChosenFile(), chosen)) {
        host.ShowInformation(kUnstorableFolderMessage);
        return;
    }
    // Even an empty folder replaces the box's text: the user chose this file.
    host.SetFolderText(DeriveJdkFolder(chosen));
}
