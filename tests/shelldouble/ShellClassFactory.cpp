#include "ShellClassFactory.h"

#include "ShellObject.h"

#include <utility>

namespace {

class ShellClassFactory final : public IClassFactory {
public:
    ShellClassFactory(std::shared_ptr<VariableBackend> backend, std::shared_ptr<CallLog> log,
                      ServerLock serverLock)
        : backend_(std::move(backend)), log_(std::move(log)), serverLock_(serverLock) {}
    ShellClassFactory(const ShellClassFactory&) = delete;
    ShellClassFactory& operator=(const ShellClassFactory&) = delete;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override {
        if (object == nullptr) return E_POINTER;
        *object = nullptr;
        if (!IsEqualIID(riid, IID_IUnknown) && !IsEqualIID(riid, IID_IClassFactory)) return E_NOINTERFACE;
        *object = static_cast<IClassFactory*>(this);
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(InterlockedIncrement(&references_)); }
    ULONG STDMETHODCALLTYPE Release() override {
        const LONG left = InterlockedDecrement(&references_);
        if (left == 0) delete this;
        return static_cast<ULONG>(left);
    }

    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID riid, void** object) override {
        if (object == nullptr) return E_POINTER;
        *object = nullptr;
        if (outer != nullptr) return CLASS_E_NOAGGREGATION;
        const HRESULT hr = backend_->Connect();
        if (FAILED(hr)) return hr;
        return CreateShellObject(backend_, log_)->QueryInterface(riid, object);
    }

    HRESULT STDMETHODCALLTYPE LockServer(BOOL lock) override {
        if (serverLock_ != nullptr) serverLock_(lock != FALSE);
        return S_OK;
    }

private:
    LONG references_ = 1;
    std::shared_ptr<VariableBackend> backend_;
    std::shared_ptr<CallLog> log_;
    ServerLock serverLock_;
};

}  // namespace

ComPtr<IClassFactory> CreateShellClassFactory(std::shared_ptr<VariableBackend> backend,
                                              std::shared_ptr<CallLog> log, ServerLock serverLock) {
    return ComPtr<IClassFactory>::Adopt(new ShellClassFactory(std::move(backend), std::move(log), serverLock));
}
