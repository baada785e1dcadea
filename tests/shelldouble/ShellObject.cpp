/*
 * Implements the dispatch object whose one declared member is the property getter Environment
 * (DISPID 200, one optional argument). The member table goes to DispatchObject, and InvokeMember
 * supplies the behaviour. It works out the scope text, asks the backend to open that scope, and
 * returns a collection bound to the same backend, log and scope.
 */
#include "ShellObject.h"

#include "DispatchObject.h"
#include "EnvironmentCollection.h"

#include <utility>

namespace {

// {8F66E9D3-9AAF-447C-BC11-2C1A786B54DD}
const GUID kShellInterface = {0x8f66e9d3, 0x9aaf, 0x447c, {0xbc, 0x11, 0x2c, 0x1a, 0x78, 0x6b, 0x54, 0xdd}};
constexpr DISPID kEnvironmentId = 200;

class ShellObject final : public DispatchObject {
public:
    ShellObject(std::shared_ptr<VariableBackend> backend, std::shared_ptr<CallLog> log)
        : DispatchObject(L"IShellDouble", kShellInterface,
                         {{L"Environment", kEnvironmentId, INVOKE_PROPERTYGET, {VT_VARIANT}, 1, VT_DISPATCH, 0}},
                         log),
          backend_(std::move(backend)),
          log_(std::move(log)) {}

private:
    HRESULT InvokeMember(const MemberDeclaration&, const std::vector<VariantValue>& args, const VARIANT*,
                         VARIANT* result) override {
        // Kept when the optional argument is left out, which arrives as VT_ERROR. args[0] is read
        // unchecked because the declaration gives exactly one parameter.
        std::wstring scope = L"System";
        const VARIANT* given = args[0].Get();
        if (V_VT(given) != VT_ERROR) {
            VariantValue text;
            // Any value VariantChangeType can turn into text is accepted; for example, the number
            // 5 becomes the scope "5". Anything else becomes DISP_E_TYPEMISMATCH, not the
            // conversion's own code.
            const HRESULT hr = VariantChangeType(text.Get(), VariantValue::Source(given), 0, VT_BSTR);
            if (FAILED(hr)) return DISP_E_TYPEMISMATCH;
            // Assigned with its length, so a NUL inside the BSTR is kept.
            scope.assign(V_BSTR(text.Get()), SysStringLen(V_BSTR(text.Get())));
        }
        // A scope the backend does not know fails here with the backend's code, before any
        // collection exists.
        const HRESULT hr = backend_->OpenScope(scope);
        if (FAILED(hr)) return hr;
        ComPtr<IDispatch> collection = CreateEnvironmentCollection(backend_, log_, scope);
        if (result != nullptr) {
            V_VT(result) = VT_DISPATCH;
            V_DISPATCH(result) = collection.Detach();
        }
        return S_OK;
    }

    std::shared_ptr<VariableBackend> backend_;
    std::shared_ptr<CallLog> log_;
};

}  // namespace

ComPtr<IDispatch> CreateShellObject(std::shared_ptr<VariableBackend> backend, std::shared_ptr<CallLog> log) {
    return ComPtr<IDispatch>::Adopt(new ShellObject(std::move(backend), std::move(log)));
}
