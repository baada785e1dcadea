#pragma once

#include "CallLog.h"
#include "ComPtr.h"
#include "VariableBackend.h"

#include <oaidl.h>

#include <memory>

// An IEnumVARIANT over the elements of a listing. Every Next is recorded and calls
// listing.duringNext. The element at listing.codeAt is handed out and counted as fetched,
// and that Next returns listing.code; enumeration can go on after it. The enumerator keeps source (the
// collection it enumerates) alive, as a COM enumerator does, so no object it came from goes
// away while it is in use.
ComPtr<IEnumVARIANT> CreateVariantEnumerator(Listing listing, ComPtr<IUnknown> source,
                                             std::shared_ptr<CallLog> log);
