#pragma once

#include "VariableBackend.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Variables of the scopes "system" and "user" (names of scopes and variables compared
// without regard to letter case, as Windows does), kept in memory for tests, with knobs
// that make each step fail the way the real shell object can.
class MemoryBackend : public VariableBackend {
public:
    HRESULT Connect() override;
    HRESULT OpenScope(const std::wstring& scope) override;
    HRESULT Read(const std::wstring& scope, const std::wstring& name, std::wstring& value) override;
    HRESULT Write(const std::wstring& scope, const std::wstring& name, const std::wstring& value) override;
    HRESULT Remove(const std::wstring& scope, const std::wstring& name) override;
    HRESULT Count(const std::wstring& scope, VariantValue& count) override;
    HRESULT List(const std::wstring& scope, Listing& listing) override;

    // Contents, for setting up and checking. Variables keep the order of their first write.
    void Set(const std::wstring& scope, const std::wstring& name, const std::wstring& value);
    bool Has(const std::wstring& scope, const std::wstring& name) const;
    std::wstring Get(const std::wstring& scope, const std::wstring& name) const;

    // The shell object cannot be created: its class object refuses with this code.
    void RefuseCreation(HRESULT hr = E_FAIL) { creationFailure_ = hr; }
    // "Environment" fails with this code.
    void FailEnvironment(HRESULT hr = E_FAIL) { environmentFailure_ = hr; }
    // Writes and removals in the scope are refused with E_ACCESSDENIED, as for a user
    // without administrator rights in the machine-wide scope.
    void RefuseWrites(const std::wstring& scope) { refusedScopes_.push_back(scope); }
    // Writes of this one variable of the scope are refused with E_ACCESSDENIED.
    void RefuseWrite(const std::wstring& scope, const std::wstring& name) { refusedWrites_.push_back(Key(scope, name)); }
    // Reading the variable of the scope fails with this code.
    void FailRead(const std::wstring& scope, const std::wstring& name, HRESULT hr = E_FAIL) {
        failingReads_.push_back({Key(scope, name), hr});
    }
    // "length" yields this value instead of the number of variables.
    void ReportLength(const VariantValue& length) { length_ = length; }
    // "_NewEnum" enumerates these elements instead of the "NAME=value" strings.
    void ListElements(std::vector<VariantValue> elements) { elements_ = std::move(elements); }
    // "_NewEnum" fails with this code: no enumerator is handed out.
    void FailEnumeration(HRESULT hr = E_FAIL) { enumerationFailure_ = hr; }
    // The fetch of the element at this position returns this code instead of S_OK.
    void ReportListingCodeAt(size_t position, HRESULT hr) {
        listCodeAt_ = position;
        listCode_ = hr;
    }
    // Every Next of an enumerator calls this with its number, counted from 1, before it returns.
    void DuringNext(std::function<void(int)> action) { duringNext_ = std::move(action); }

private:
    using Variables = std::vector<std::pair<std::wstring, std::wstring>>;

    static std::wstring Key(const std::wstring& scope, const std::wstring& name);
    // The scope's variables; null for a scope other than "system" and "user".
    Variables* Find(const std::wstring& scope);
    const Variables* Find(const std::wstring& scope) const;
    bool Refused(const std::wstring& scope) const;

    Variables system_;
    Variables user_;
    HRESULT creationFailure_ = S_OK;
    HRESULT environmentFailure_ = S_OK;
    std::vector<std::wstring> refusedScopes_;
    std::vector<std::wstring> refusedWrites_;
    std::vector<std::pair<std::wstring, HRESULT>> failingReads_;
    std::optional<VariantValue> length_;
    std::optional<std::vector<VariantValue>> elements_;
    HRESULT enumerationFailure_ = S_OK;
    size_t listCodeAt_ = Listing::kNowhere;
    HRESULT listCode_ = E_FAIL;
    std::function<void(int)> duringNext_;
};
