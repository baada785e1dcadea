/*
 * Serves the IClassFactory that hands out shell objects. CreateInstance checks its arguments, asks
 * the shared backend's Connect, then builds a new shell object over the same backend and log and
 * answers the caller's interface request on it. LockServer forwards to the optional callback.
 */
#include "ShellClassFactory.h"

#include "ComObject.h"

#include "ShellObject.h"

#include <utility>

namespace {

class ShellClassFactory final : public ComObject<IClassFactory> {
public:
    ShellClassFactory(std::shared_ptr<VariableBackend> backend, std::shared_ptr<CallLog> log,
                      ServerLock serverLock)
        : backend_(std::move(backend)), log_(std::move(log)), serverLock_(serverLock) {}

    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID riid, void** object) override {
        if (object == nullptr) return E_POINTER;
        *object = nullptr;
        // Aggregation is refused before Connect, so a refused request never reaches the backend.
        if (outer != nullptr) return CLASS_E_NOAGGREGATION;
        const HRESULT hr = backend_->Connect();
        if (FAILED(hr)) return hr;
        // The caller's reference comes from QueryInterface on the freshly built object, so an
        // unsupported riid fails here rather than earlier.
        return CreateShellObject(backend_, log_)->QueryInterface(riid, object);
    }

    HRESULT STDMETHODCALLTYPE LockServer(BOOL lock) override {
        // With no callback, LockServer does nothing and still reports S_OK.
        if (serverLock_ != nullptr) serverLock_(lock != FALSE);
        return S_OK;
    }

private:
    std::shared_ptr<VariableBackend> backend_;
    std::shared_ptr<CallLog> log_;
    ServerLock serverLock_;
};

}  // namespace

ComPtr<IClassFactory> CreateShellClassFactory(std::shared_ptr<VariableBackend> backend,
                                              std::shared_ptr<CallLog> log, ServerLock serverLock) {
    return ComPtr<IClassFactory>::Adopt(new ShellClassFactory(std::move(backend), std::move(log), serverLock));
}
