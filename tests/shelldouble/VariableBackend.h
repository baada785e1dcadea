#pragma once

#include "VariantValue.h"

#include <windows.h>

#include <cstddef>
#include <string>
#include <vector>

// What an enumerator of a scope hands out: its elements in order and, optionally, the one
// element whose fetch reports a failure (the element is still handed out and counted).
struct Listing {
    std::vector<VariantValue> elements;
    static constexpr size_t kNoFailure = static_cast<size_t>(-1);
    size_t failAt = kNoFailure;
    HRESULT failure = E_FAIL;
};

// Where the shell objects keep the variables. The scope is the text the caller handed to
// "Environment" (for instance "System" or "user"); a backend decides which scopes it knows.
// Every operation reports through its HRESULT, which the objects hand on to their caller.
class VariableBackend {
public:
    virtual ~VariableBackend() = default;

    // Asked before a shell object is created; a failure refuses the creation.
    virtual HRESULT Connect() = 0;
    // Asked before "Environment" hands out the collection of a scope.
    virtual HRESULT OpenScope(const std::wstring& scope) = 0;
    // An absent variable reads as "" with success, as the Windows shell object does.
    virtual HRESULT Read(const std::wstring& scope, const std::wstring& name, std::wstring& value) = 0;
    virtual HRESULT Write(const std::wstring& scope, const std::wstring& name, const std::wstring& value) = 0;
    virtual HRESULT Remove(const std::wstring& scope, const std::wstring& name) = 0;
    // The number of variables, as the value "length" yields (normally VT_I4).
    virtual HRESULT Count(const std::wstring& scope, VariantValue& count) = 0;
    // The elements "_NewEnum" enumerates, normally "NAME=value" strings.
    virtual HRESULT List(const std::wstring& scope, Listing& listing) = 0;
};
