/*
 * Keeps the variables as registry values, one key per scope; kScopes maps the two known scope
 * names to a root and a path. Each operation first resolves the scope through FindScope and fails
 * with E_INVALIDARG for any other name. Reads, counts and listings treat a missing key as empty.
 * Writes and removals in the machine-wide scope first ask the mayWriteMachine callback. Registry
 * status codes become HRESULTs through HRESULT_FROM_WIN32.
 */
#include "RegistryBackend.h"

#include "RegistryKey.h"
#include "RegistryText.h"

#include <cwchar>
#include <utility>

namespace {

struct ScopeKey {
    const wchar_t* scope;
    HKEY root;
    const wchar_t* path;
    // Marks the scope whose writes and removals need the callback's consent.
    bool machineWide;
};

const ScopeKey kScopes[] = {
    {L"system", HKEY_LOCAL_MACHINE, L"System\\CurrentControlSet\\Control\\Session Manager\\Environment", true},
    {L"user", HKEY_CURRENT_USER, L"Environment", false},
};

const ScopeKey* FindScope(const std::wstring& scope) {
    for (const ScopeKey& key : kScopes) {
        // Case-insensitive, so "System", the shell object's default, matches "system".
        if (_wcsicmp(key.scope, scope.c_str()) == 0) return &key;
    }
    return nullptr;
}

HRESULT FromStatus(LSTATUS status) {
    return HRESULT_FROM_WIN32(static_cast<DWORD>(status));
}

// Opens the scope's key for reading. A key that does not exist yet holds no variables: that
// succeeds and leaves key empty.
HRESULT OpenForReading(const ScopeKey& scope, RegistryKey& key) {
    const LSTATUS status = key.Open(scope.root, scope.path, KEY_QUERY_VALUE);
    // Other open failures, such as access denied, pass on as HRESULTs.
    return status == ERROR_FILE_NOT_FOUND ? S_OK : FromStatus(status);
}

}  // namespace

RegistryBackend::RegistryBackend(std::function<bool()> mayWriteMachine)
    : mayWriteMachine_(std::move(mayWriteMachine)) {}

HRESULT RegistryBackend::Connect() {
    return S_OK;
}

HRESULT RegistryBackend::OpenScope(const std::wstring& scope) {
    return FindScope(scope) != nullptr ? S_OK : E_INVALIDARG;
}

HRESULT RegistryBackend::Read(const std::wstring& scope, const std::wstring& name, std::wstring& value) {
    // Cleared first, so every early return, including an unknown scope, leaves value empty.
    value.clear();
    const ScopeKey* found = FindScope(scope);
    if (found == nullptr) return E_INVALIDARG;
    RegistryKey key;
    const HRESULT hr = OpenForReading(*found, key);
    if (FAILED(hr) || !key.Get()) return hr;
    DWORD type = 0;
    const LSTATUS status = ReadRegistryText(key.Get(), name.c_str(), value, type);
    // A missing variable reads as empty with S_OK. A value that is not a string gives the HRESULT
    // of ERROR_UNSUPPORTED_TYPE.
    if (status == ERROR_FILE_NOT_FOUND) return S_OK;
    return FromStatus(status);
}

HRESULT RegistryBackend::Write(const std::wstring& scope, const std::wstring& name, const std::wstring& value) {
    const ScopeKey* found = FindScope(scope);
    if (found == nullptr) return E_INVALIDARG;
    // The callback is asked on every call, so a change of rights takes effect at once.
    if (found->machineWide && !mayWriteMachine_()) return E_ACCESSDENIED;
    RegistryKey key;
    // Create rather than Open, so the first write to a scope whose key is missing makes the key.
    const LSTATUS status = key.Create(found->root, found->path, KEY_SET_VALUE);
    if (status != ERROR_SUCCESS) return FromStatus(status);
    // For example, "%PATH%;C:\bin" is stored as REG_EXPAND_SZ and "C:\bin" as REG_SZ.
    const DWORD type = value.find(L'%') != std::wstring::npos ? REG_EXPAND_SZ : REG_SZ;
    return FromStatus(WriteRegistryText(key.Get(), name.c_str(), value, type));
}

HRESULT RegistryBackend::Remove(const std::wstring& scope, const std::wstring& name) {
    const ScopeKey* found = FindScope(scope);
    if (found == nullptr) return E_INVALIDARG;
    if (found->machineWide && !mayWriteMachine_()) return E_ACCESSDENIED;
    RegistryKey key;
    // Open, not Create: removing from a missing key, or removing a missing value, fails with the
    // not-found HRESULT.
    const LSTATUS status = key.Open(found->root, found->path, KEY_SET_VALUE);
    if (status != ERROR_SUCCESS) return FromStatus(status);
    return FromStatus(RegDeleteValueW(key.Get(), name.c_str()));
}

HRESULT RegistryBackend::Count(const std::wstring& scope, VariantValue& count) {
    const ScopeKey* found = FindScope(scope);
    if (found == nullptr) return E_INVALIDARG;
    // Set before the key is opened, so a missing key counts as 0.
    count = VariantValue::FromInt(0);
    RegistryKey key;
    const HRESULT hr = OpenForReading(*found, key);
    if (FAILED(hr) || !key.Get()) return hr;
    DWORD values = 0;
    const LSTATUS status = RegQueryInfoKeyW(key.Get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                            &values, nullptr, nullptr, nullptr, nullptr);
    if (status != ERROR_SUCCESS) return FromStatus(status);
    // Only values are counted, not subkeys.
    count = VariantValue::FromInt(static_cast<LONG>(values));
    return S_OK;
}

HRESULT RegistryBackend::List(const std::wstring& scope, Listing& listing) {
    // Reset, so each failure hands back an empty listing with codeAt at kNowhere.
    listing = Listing{};
    const ScopeKey* found = FindScope(scope);
    if (found == nullptr) return E_INVALIDARG;
    RegistryKey key;
    const HRESULT hr = OpenForReading(*found, key);
    if (FAILED(hr) || !key.Get()) return hr;
    DWORD longestName = 0;
    LSTATUS status = RegQueryInfoKeyW(key.Get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                      &longestName, nullptr, nullptr, nullptr);
    if (status != ERROR_SUCCESS) return FromStatus(status);
    // One more than the longest name, because the length RegQueryInfoKeyW reports leaves out the
    // NUL.
    std::wstring name(longestName + 1, L'\0');
    for (DWORD index = 0;; ++index) {
        // Reset each round, because RegEnumValueW overwrites length with the name's length.
        DWORD length = static_cast<DWORD>(name.size());
        status = RegEnumValueW(key.Get(), index, &name[0], &length, nullptr, nullptr, nullptr, nullptr);
        // The normal end of the listing, already at index 0 for a key with no values.
        if (status == ERROR_NO_MORE_ITEMS) return S_OK;
        if (status != ERROR_SUCCESS) return FromStatus(status);
        const std::wstring valueName(name.c_str(), length);
        std::wstring value;
        DWORD type = 0;
        status = ReadRegistryText(key.Get(), valueName.c_str(), value, type);
        // A value that is not a string leaves value empty and lists as "NAME=".
        if (status != ERROR_SUCCESS && status != ERROR_UNSUPPORTED_TYPE) return FromStatus(status);
        listing.elements.push_back(VariantValue::FromText(valueName + L'=' + value));
    }
}
