/*
 * Opens a scope in three steps: the program ID becomes a class ID, the shell object is created,
 * and its "Environment" method yields the scope collection.
 */
#include "ShellScope.h"

#include "AutomationCall.h"

#include <objbase.h>

bool OpenShellScope(bool forUser, ShellScope& scope) {
    CLSID clsid;
    if (FAILED(CLSIDFromProgID(L"WScript.Shell", &clsid))) return false;
    if (FAILED(CoCreateInstance(clsid, nullptr, CLSCTX_ALL, IID_IUnknown, scope.shell.PutVoid()))) {
        return false;
    }
    CallForObject(scope.shell.Get(), "Environment", CallKind::Method, {forUser ? "user" : "system"},
                  scope.collection);
    return true;
}
