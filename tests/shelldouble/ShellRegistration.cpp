/*
 * Registers a class factory over the backend under the CLSID that WScript.Shell resolves to. The
 * destructor revokes it only when registration succeeded.
 */
#include "ShellRegistration.h"

#include "ShellClassFactory.h"

#include <utility>

ShellRegistration::ShellRegistration(std::shared_ptr<VariableBackend> backend, std::shared_ptr<CallLog> log) {
    result_ = CLSIDFromProgID(L"WScript.Shell", &clsid_);
    if (FAILED(result_)) return;
    const ComPtr<IClassFactory> factory = CreateShellClassFactory(std::move(backend), std::move(log));
    // CoRegisterClassObject keeps its own reference, so the local ComPtr may go.
    result_ = CoRegisterClassObject(clsid_, factory.Get(), CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &cookie_);
}

ShellRegistration::~ShellRegistration() {
    if (SUCCEEDED(result_)) CoRevokeClassObject(cookie_);
}
