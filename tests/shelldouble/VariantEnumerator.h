#pragma once

#include "CallLog.h"
#include "ComPtr.h"
#include "VariableBackend.h"

#include <oaidl.h>

#include <memory>

// An IEnumVARIANT over the elements of a listing. Every Next is recorded. The element at
// listing.failAt is handed out and counted as fetched, and that Next returns
// listing.failure; enumeration can go on after it.
ComPtr<IEnumVARIANT> CreateVariantEnumerator(Listing listing, std::shared_ptr<CallLog> log);
