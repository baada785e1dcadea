#pragma once

#include "Bstr.h"
#include "ComPtr.h"
#include "Text.h"

// Calls an Automation object's member by name through IDispatch.
//
// The member's declaration in the object's type information decides how it is invoked:
// a property read takes a property getter, else a method; a property write takes a
// setter (by value, else by reference), else a method; a method call takes a method, else
// a getter, else a setter. Text arguments go as BSTRs from the ANSI code page, in the
// user's default locale, without EXCEPINFO. A failed call leaves the result empty.
enum class CallKind { Method, PropertyGet, PropertyPut };

HRESULT CallForObject(IUnknown* target, const Text& member, CallKind kind, const TextList& args,
                      ComPtr<IUnknown>& result);
HRESULT CallForText(IUnknown* target, const Text& member, CallKind kind, const TextList& args,
                    Bstr& result);
// A call that yields no value gives 0.
HRESULT CallForNumber(IUnknown* target, const Text& member, CallKind kind, const TextList& args,
                      double& result);
// Assigns value to the property, indexed by args; asks for no result.
HRESULT PutProperty(IUnknown* target, const Text& member, const TextList& args, const Text& value);
