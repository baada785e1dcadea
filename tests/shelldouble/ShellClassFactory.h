#pragma once

#include "CallLog.h"
#include "ComPtr.h"
#include "VariableBackend.h"

#include <memory>

// The class object that creates shell objects over one backend. It refuses creation when
// the backend's Connect fails, and it cannot aggregate.
ComPtr<IClassFactory> CreateShellClassFactory(std::shared_ptr<VariableBackend> backend,
                                              std::shared_ptr<CallLog> log);
