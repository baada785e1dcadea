/*
 * Implements the VariableBackend calls over two in-memory lists, one per scope, with failure knobs
 * checked before the data is touched. Find maps a scope name to its list, FindVariable looks a
 * name up without regard to case, and Key builds the lowercased scope-and-name string under which
 * the per-variable knobs are stored. Set, Has and Get reach the same lists directly for test setup
 * and checks, bypassing every knob.
 */
#include "MemoryBackend.h"

#include <algorithm>
#include <cwchar>
#include <cwctype>

namespace {

bool SameName(const std::wstring& a, const std::wstring& b) {
    return _wcsicmp(a.c_str(), b.c_str()) == 0;
}

template <class Variables>
auto FindVariable(Variables& variables, const std::wstring& name) {
    return std::find_if(variables.begin(), variables.end(),
                        [&](const auto& variable) { return SameName(variable.first, name); });
}

}  // namespace

std::wstring MemoryBackend::Key(const std::wstring& scope, const std::wstring& name) {
    // The newline separates scope from name; e.g. ("User", "Path") becomes "user\npath".
    std::wstring key = scope + L'\n' + name;
    std::transform(key.begin(), key.end(), key.begin(), [](wchar_t c) { return std::towlower(c); });
    return key;
}

MemoryBackend::Variables* MemoryBackend::Find(const std::wstring& scope) {
    // Only "system" and "user", in any letter case, have variables.
    if (SameName(scope, L"system")) return &system_;
    if (SameName(scope, L"user")) return &user_;
    return nullptr;
}

const MemoryBackend::Variables* MemoryBackend::Find(const std::wstring& scope) const {
    // Reuses the non-const lookup; only a read-only pointer is returned.
    return const_cast<MemoryBackend*>(this)->Find(scope);
}

bool MemoryBackend::Refused(const std::wstring& scope) const {
    return std::any_of(refusedScopes_.begin(), refusedScopes_.end(),
                       [&](const std::wstring& refused) { return SameName(refused, scope); });
}

HRESULT MemoryBackend::Connect() {
    return creationFailure_;
}

HRESULT MemoryBackend::OpenScope(const std::wstring& scope) {
    // The environment failure takes precedence over the scope check.
    if (FAILED(environmentFailure_)) return environmentFailure_;
    return Find(scope) != nullptr ? S_OK : E_INVALIDARG;
}

HRESULT MemoryBackend::Read(const std::wstring& scope, const std::wstring& name, std::wstring& value) {
    // Cleared first, so callers see an empty value on every failure and for a missing variable,
    // which still returns S_OK.
    value.clear();
    const std::wstring key = Key(scope, name);
    // The failing-read knob is checked before the scope, so it applies even to an unknown scope.
    for (const auto& failing : failingReads_) {
        if (failing.first == key) return failing.second;
    }
    const Variables* variables = Find(scope);
    if (variables == nullptr) return E_INVALIDARG;
    const auto found = FindVariable(*variables, name);
    if (found != variables->end()) value = found->second;
    return S_OK;
}

HRESULT MemoryBackend::Write(const std::wstring& scope, const std::wstring& name, const std::wstring& value) {
    // Checked in order: unknown scope, refused scope, refused variable; only then is the value
    // stored.
    if (Find(scope) == nullptr) return E_INVALIDARG;
    if (Refused(scope)) return E_ACCESSDENIED;
    if (std::find(refusedWrites_.begin(), refusedWrites_.end(), Key(scope, name)) != refusedWrites_.end()) {
        return E_ACCESSDENIED;
    }
    Set(scope, name, value);
    return S_OK;
}

HRESULT MemoryBackend::Remove(const std::wstring& scope, const std::wstring& name) {
    Variables* variables = Find(scope);
    if (variables == nullptr) return E_INVALIDARG;
    // Only the scope-wide refusal applies here; a variable refused for writes can still be
    // removed.
    if (Refused(scope)) return E_ACCESSDENIED;
    const auto found = FindVariable(*variables, name);
    // A missing variable gives the Win32 file-not-found code.
    if (found == variables->end()) return HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND);
    variables->erase(found);
    return S_OK;
}

HRESULT MemoryBackend::Count(const std::wstring& scope, VariantValue& count) {
    const Variables* variables = Find(scope);
    if (variables == nullptr) return E_INVALIDARG;
    // A reported length replaces the real count but still needs a valid scope.
    count = length_ ? *length_ : VariantValue::FromInt(static_cast<LONG>(variables->size()));
    return S_OK;
}

HRESULT MemoryBackend::List(const std::wstring& scope, Listing& listing) {
    const Variables* variables = Find(scope);
    if (variables == nullptr) return E_INVALIDARG;
    // An unknown scope fails with E_INVALIDARG before the enumeration failure is considered.
    if (FAILED(enumerationFailure_)) return enumerationFailure_;
    listing = Listing{};
    if (elements_) {
        listing.elements = *elements_;
    } else {
        for (const auto& variable : *variables) {
            listing.elements.push_back(VariantValue::FromText(variable.first + L'=' + variable.second));
        }
    }
    // The fetch code and the Next callback travel with the listing to the enumerator.
    listing.codeAt = listCodeAt_;
    listing.code = listCode_;
    listing.duringNext = duringNext_;
    return S_OK;
}

void MemoryBackend::Set(const std::wstring& scope, const std::wstring& name, const std::wstring& value) {
    Variables* variables = Find(scope);
    // Writes to an unknown scope are dropped.
    if (variables == nullptr) return;
    const auto found = FindVariable(*variables, name);
    // An existing name keeps its position and its first spelling; only a new name is appended.
    if (found != variables->end()) {
        found->second = value;
    } else {
        variables->emplace_back(name, value);
    }
}

bool MemoryBackend::Has(const std::wstring& scope, const std::wstring& name) const {
    const Variables* variables = Find(scope);
    return variables != nullptr && FindVariable(*variables, name) != variables->end();
}

std::wstring MemoryBackend::Get(const std::wstring& scope, const std::wstring& name) const {
    const Variables* variables = Find(scope);
    if (variables == nullptr) return L"";
    const auto found = FindVariable(*variables, name);
    return found != variables->end() ? found->second : L"";
}
