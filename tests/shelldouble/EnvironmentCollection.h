#pragma once

#include "CallLog.h"
#include "ComPtr.h"
#include "VariableBackend.h"

#include <oaidl.h>

#include <memory>
#include <string>

// The environment collection of one scope, as "Environment" hands it out: "Item" (property
// get and put, indexed by the variable's name), "Remove" (method), "length" (property get)
// and "_NewEnum" (property get, DISPID_NEWENUM: an IEnumVARIANT of "NAME=value" strings).
ComPtr<IDispatch> CreateEnvironmentCollection(std::shared_ptr<VariableBackend> backend,
                                              std::shared_ptr<CallLog> log, const std::wstring& scope);
