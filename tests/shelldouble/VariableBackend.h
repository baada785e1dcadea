#pragma once

#include "VariantValue.h"

#include <windows.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// What an enumerator of a scope hands out: its elements in order and, optionally, the one
// element whose fetch returns another code than S_OK: a failure, or S_FALSE as an enumerator
// may give with its last element. That element is still handed out and counted.
struct Listing {
    std::vector<VariantValue> elements;
    static constexpr size_t kNowhere = static_cast<size_t>(-1);
    size_t codeAt = kNowhere;
    HRESULT code = E_FAIL;
    // Called from inside every Next, with the number of that Next counted from 1.
    std::function<void(int)> duringNext;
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
