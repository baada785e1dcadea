#pragma once

#include "ComPtr.h"
#include "MemberDeclaration.h"

#include <oaidl.h>

#include <vector>

// Builds at run time the type information a type library would hold for a dispatch
// interface with these members, so callers that look up how a member is declared
// (GetTypeInfo, GetFuncDesc) see what they would see on a type-library-based object.
HRESULT BuildDispatchTypeInfo(const wchar_t* interfaceName, const GUID& interfaceId,
                              const std::vector<MemberDeclaration>& members, ComPtr<ITypeInfo>& info);
