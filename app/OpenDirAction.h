#pragma once

#include "ActionHost.h"

// The hint shown before the file dialog on every click of 打开目录.
inline constexpr wchar_t kOpenJavaHint[] = L"请打开bin目录下的java.exe";

// The click of 打开目录: tells the user which file to pick, shows the file dialog and, when
// a file was accepted, puts the JDK folder derived from its path into the edit box.
void OnOpenDirClicked(ActionHost& host);
