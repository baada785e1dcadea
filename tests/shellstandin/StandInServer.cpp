// The in-process server: hands out class objects of the stand-in, each over its own registry
// backend, and registers itself.
#include "RegistryBackend.h"
#include "ShellClassFactory.h"
#include "StandInClass.h"
#include "StandInRegistration.h"

#include <objbase.h>
#include <olectl.h>

#include <memory>
#include <string>

namespace {

// What keeps the server loaded: backends alive (every object of the server holds its
// backend, an enumerator through its collection) and locks taken through LockServer.
LONG liveBackends = 0;
LONG serverLocks = 0;

void LockServer(bool lock) {
    if (lock) {
        InterlockedIncrement(&serverLocks);
    } else {
        InterlockedDecrement(&serverLocks);
    }
}

std::shared_ptr<VariableBackend> NewBackend() {
    InterlockedIncrement(&liveBackends);
    return std::shared_ptr<VariableBackend>(new RegistryBackend(), [](VariableBackend* backend) {
        delete backend;
        InterlockedDecrement(&liveBackends);
    });
}

// The full path of this DLL, or "" when it cannot be found.
std::wstring ServerPath() {
    HMODULE self = nullptr;
    if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                            reinterpret_cast<LPCWSTR>(&ServerPath), &self)) {
        return L"";
    }
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(self, &path[0], static_cast<DWORD>(path.size()));
        if (length == 0) return L"";
        if (length < path.size()) return path.substr(0, length);
        path.resize(path.size() * 2);
    }
}

}  // namespace

STDAPI DllGetClassObject(REFCLSID clsid, REFIID riid, LPVOID* object) {
    if (object == nullptr) return E_POINTER;
    *object = nullptr;
    if (!IsEqualCLSID(clsid, kStandInClsid)) return CLASS_E_CLASSNOTAVAILABLE;
    return CreateShellClassFactory(NewBackend(), nullptr, LockServer)->QueryInterface(riid, object);
}

STDAPI DllCanUnloadNow() {
    const bool unused = InterlockedCompareExchange(&liveBackends, 0, 0) == 0 &&
                        InterlockedCompareExchange(&serverLocks, 0, 0) == 0;
    return unused ? S_OK : S_FALSE;
}

STDAPI DllRegisterServer() {
    const std::wstring path = ServerPath();
    if (path.empty()) return SELFREG_E_CLASS;
    return RegisterStandIn(path);
}

STDAPI DllUnregisterServer() {
    return UnregisterStandIn();
}
