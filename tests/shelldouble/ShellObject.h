#pragma once

#include "CallLog.h"
#include "ComPtr.h"
#include "VariableBackend.h"

#include <oaidl.h>

#include <memory>

// The stand-in for "WScript.Shell": its one member "Environment", a property getter with
// one optional argument (the scope, "System" when left out), hands out the environment
// collection of that scope.
ComPtr<IDispatch> CreateShellObject(std::shared_ptr<VariableBackend> backend, std::shared_ptr<CallLog> log);
