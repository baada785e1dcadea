#pragma once

#include "ComPtr.h"

// The shell object and the environment collection of one scope, held for one operation.
struct ShellScope {
    ComPtr<IUnknown> shell;
    ComPtr<IUnknown> collection;
};

// Creates "WScript.Shell" (any server context, asked for IUnknown). False when it cannot be
// created. Otherwise asks it for the "system" or "user" collection; when that call fails
// the collection stays empty and every call on it fails.
bool OpenShellScope(bool forUser, ShellScope& scope);
