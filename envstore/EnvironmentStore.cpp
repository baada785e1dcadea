/*
 * Carries out the store's shell operations: each one initialises COM, opens a fresh scope through
 * OpenShellScope and makes one Automation call on the scope's collection, turning its answer into
 * text, a flag or a count. A successful COM initialisation is recorded so that the destructor can
 * balance it.
 */
#include "EnvironmentStore.h"

#include "AnsiText.h"
#include "AutomationCall.h"
#include "ProcessEnvironment.h"
#include "ShellScope.h"

#include <objbase.h>

#include <cmath>

namespace {

// A double turned into an int by truncation toward zero; 0 when it does not fit.
int TruncateToInt(double number) {
    const double whole = std::trunc(number);
    // The negated range test also sends NaN to 0; for example, 3e9 gives 0 and -2.7 gives -2.
    if (!(whole >= -2147483648.0 && whole <= 2147483647.0)) return 0;
    return static_cast<int>(whole);
}

}  // namespace

EnvironmentStore::~EnvironmentStore() {
    if (comInitialized_) CoUninitialize();
}

std::unique_ptr<EnvironmentStore> EnvironmentStore::Copy() const {
    return std::make_unique<EnvironmentStore>(*this);
}

void EnvironmentStore::InitializeCom() {
    // Only a successful initialisation is balanced: one that failed took no reference.
    if (SUCCEEDED(CoInitialize(nullptr))) comInitialized_ = true;
}

Text EnvironmentStore::ReadVariable(bool forUser, const Text& name) {
    InitializeCom();
    ShellScope scope;
    if (!OpenShellScope(forUser, scope)) return {};
    Bstr value;
    CallForText(scope.collection.Get(), "Item", CallKind::PropertyGet, {name}, value);
    Text text = AnsiFromWide(value.Get(), value.Length());
    // A failed scope read leaves the value empty, just as an empty one does, so either case falls
    // through to the process environment.
    if (!text.empty()) return text;
    return ReadProcessVariable(name);
}

bool EnvironmentStore::ReadScopeVariable(bool forUser, const Text& name, Text& value) {
    value.clear();
    InitializeCom();
    ShellScope scope;
    if (!OpenShellScope(forUser, scope)) return false;
    Bstr wide;
    if (FAILED(CallForText(scope.collection.Get(), "Item", CallKind::PropertyGet, {name}, wide))) {
        return false;
    }
    // A value that would need substitute characters is refused, and the lossy conversion is not
    // handed back.
    if (ExactAnsiFromWide(wide.Get(), wide.Length(), value)) return true;
    value.clear();
    return false;
}

bool EnvironmentStore::WriteVariable(bool forUser, const Text& name, const Text& value) {
    InitializeCom();
    ShellScope scope;
    if (!OpenShellScope(forUser, scope)) return false;
    return SUCCEEDED(PutProperty(scope.collection.Get(), "Item", {name}, value));
}

bool EnvironmentStore::RemoveVariable(bool forUser, const Text& name) {
    InitializeCom();
    ShellScope scope;
    if (!OpenShellScope(forUser, scope)) return false;
    double result = 0;
    const HRESULT hr = CallForNumber(scope.collection.Get(), "Remove", CallKind::Method, {name}, result);
    // A removal counts as done only when its numeric answer is 0 within rounding; a call that
    // yields no value also gives 0.
    return SUCCEEDED(hr) && std::fabs(result) <= 1e-7;
}

int EnvironmentStore::CountVariables(bool forUser) {
    InitializeCom();
    ShellScope scope;
    if (!OpenShellScope(forUser, scope)) return -1;
    double count = 0;
    // A failed read leaves count at 0, so the scope then reports 0 variables.
    CallForNumber(scope.collection.Get(), "length", CallKind::PropertyGet, {}, count);
    return TruncateToInt(count);
}
