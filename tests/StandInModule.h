#pragma once

#include <windows.h>
#include <objbase.h>

#include <string>

// The shell stand-in DLL from beside the test programs, loaded into the test's process, and
// its exports. Loading it does not register it.
class StandInModule {
public:
    StandInModule() : module_(LoadLibraryW(BesideTests().c_str())) {}
    StandInModule(const StandInModule&) = delete;
    StandInModule& operator=(const StandInModule&) = delete;
    ~StandInModule() {
        if (module_ != nullptr) FreeLibrary(module_);
    }

    // True when the DLL was loaded and has all four exports.
    bool Loaded() const {
        return module_ != nullptr && Export("DllCanUnloadNow") && Export("DllRegisterServer") &&
               Export("DllUnregisterServer") && Export("DllGetClassObject");
    }
    // The path the DLL was loaded from, as it knows it.
    std::wstring Path() const {
        std::wstring path(MAX_PATH, L'\0');
        path.resize(GetModuleFileNameW(module_, &path[0], MAX_PATH));
        return path;
    }

    HRESULT Register() const { return Call<ServerFunction>("DllRegisterServer"); }
    HRESULT Unregister() const { return Call<ServerFunction>("DllUnregisterServer"); }
    HRESULT CanUnloadNow() const { return Call<ServerFunction>("DllCanUnloadNow"); }
    HRESULT GetClassObject(REFCLSID clsid, REFIID riid, void** object) const {
        return Call<GetClassObjectFunction>("DllGetClassObject", clsid, riid, object);
    }

private:
    using ServerFunction = HRESULT(STDAPICALLTYPE*)();
    using GetClassObjectFunction = HRESULT(STDAPICALLTYPE*)(REFCLSID, REFIID, LPVOID*);

    static std::wstring BesideTests() {
        std::wstring path(MAX_PATH, L'\0');
        path.resize(GetModuleFileNameW(nullptr, &path[0], MAX_PATH));
        return path.substr(0, path.find_last_of(L'\\') + 1) + L"shellstandin.dll";
    }
    FARPROC Export(const char* name) const { return GetProcAddress(module_, name); }
    template <class F, class... Args>
    HRESULT Call(const char* name, Args... args) const {
        const auto function = reinterpret_cast<F>(reinterpret_cast<void*>(Export(name)));
        return function != nullptr ? function(args...) : E_NOTIMPL;
    }

    HMODULE module_;
};
