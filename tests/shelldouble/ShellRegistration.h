#pragma once

#include "CallLog.h"
#include "VariableBackend.h"

#include <objbase.h>

#include <memory>

// Registers a shell class object over the backend, for this thread's apartment, under the
// CLSID that "WScript.Shell" names, so CLSIDFromProgID + CoCreateInstance reach it before
// the shell object installed on the system; revokes it when it goes. COM must be
// initialised on the thread.
class ShellRegistration {
public:
    ShellRegistration(std::shared_ptr<VariableBackend> backend, std::shared_ptr<CallLog> log);
    ShellRegistration(const ShellRegistration&) = delete;
    ShellRegistration& operator=(const ShellRegistration&) = delete;
    ~ShellRegistration();

    // How the registration went.
    HRESULT Result() const { return result_; }
    const CLSID& Clsid() const { return clsid_; }

private:
    HRESULT result_ = E_FAIL;
    CLSID clsid_ = {};
    DWORD cookie_ = 0;
};
