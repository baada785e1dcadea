#pragma once

#include "CallLog.h"
#include "ComPtr.h"
#include "VariableBackend.h"

#include <memory>

// Counts a lock (true) or an unlock (false) of the server that the class object lives in.
using ServerLock = void (*)(bool lock);

// The class object that creates shell objects over one backend. It refuses creation when
// the backend's Connect fails, and it cannot aggregate. LockServer goes to serverLock; a
// class object registered from the process itself has no server to lock and passes none.
ComPtr<IClassFactory> CreateShellClassFactory(std::shared_ptr<VariableBackend> backend,
                                              std::shared_ptr<CallLog> log, ServerLock serverLock = nullptr);
