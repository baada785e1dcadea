#include "ShellScope.h"

#include "AutomationCall.h"
#include "OleAutomation.h"

#include <objbase.h>

bool OpenShellScope(bool forUser, ShellScope& scope) {
    // Every call on the shell object and its collection goes through OLE Automation; without
    // it there is no shell object to speak of.
    if (OleAutomation() == nullptr) return false;
    CLSID clsid;
    if (FAILED(CLSIDFromProgID(L"WScript.Shell", &clsid))) return false;
    if (FAILED(CoCreateInstance(clsid, nullptr, CLSCTX_ALL, IID_IUnknown, scope.shell.PutVoid()))) {
        return false;
    }
    CallForObject(scope.shell.Get(), "Environment", CallKind::Method, {forUser ? "user" : "system"},
                  scope.collection);
    return true;
}
