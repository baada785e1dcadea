#include "OpenDirAction.h"

#include "DeriveJdkFolder.h"

void OnOpenDirClicked(ActionHost& host) {
    host.ShowInformation(kOpenJavaHint);
    if (!host.ShowFileDialog()) return;
    // Even an empty folder replaces the box's text: the user chose this file.
    host.SetFolderText(DeriveJdkFolder(host.ChosenFile()));
}
