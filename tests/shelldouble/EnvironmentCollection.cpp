/*
 * Serves one scope's variables through Automation. The member list declares Item, length,
 * _NewEnum, Remove and PutRefOnly; DispatchObject checks and converts each call against it, and
 * InvokeMember forwards the call to the VariableBackend with the collection's scope. _NewEnum
 * hands out an IEnumVARIANT over the backend's listing that writes to the same call log.
 */
#include "EnvironmentCollection.h"

#include "DispatchObject.h"
#include "VariantEnumerator.h"

#include <utility>

namespace {

// {8381C034-69F1-4CE5-8C92-9E099435F0AA}
const GUID kCollectionInterface = {0x8381c034, 0x69f1, 0x4ce5, {0x8c, 0x92, 0x9e, 0x09, 0x94, 0x35, 0xf0, 0xaa}};
constexpr DISPID kLengthId = 2;
constexpr DISPID kRemoveId = 1001;
constexpr DISPID kPutRefOnlyId = 1002;

std::vector<MemberDeclaration> CollectionMembers() {
    // Item has two declarations under DISPID_VALUE, a getter and a setter, both indexed by a BSTR
    // name; _NewEnum carries the restricted flag.
    return {{L"Item", DISPID_VALUE, INVOKE_PROPERTYGET, {VT_BSTR}, 0, VT_BSTR, 0},
            {L"Item", DISPID_VALUE, INVOKE_PROPERTYPUT, {VT_BSTR}, 0, VT_BSTR, 0},
            {L"length", kLengthId, INVOKE_PROPERTYGET, {}, 0, VT_I4, 0},
            {L"_NewEnum", DISPID_NEWENUM, INVOKE_PROPERTYGET, {}, 0, VT_UNKNOWN, FUNCFLAG_FRESTRICTED},
            {L"Remove", kRemoveId, INVOKE_FUNC, {VT_BSTR}, 0, VT_EMPTY, 0},
            // Not a member of the platform's collection: the one member declared only as a
            // by-reference setter, so that a write resolved to such a setter can be seen.
            {L"PutRefOnly", kPutRefOnlyId, INVOKE_PROPERTYPUTREF, {}, 0, VT_BSTR, 0}};
}

// Called only on values already converted to VT_BSTR by the declarations, so the BSTR is read
// directly.
std::wstring TextOf(const VariantValue& value) {
    const BSTR text = V_BSTR(value.Get());
    return std::wstring(text, SysStringLen(text));
}

class EnvironmentCollection final : public DispatchObject {
public:
    EnvironmentCollection(std::shared_ptr<VariableBackend> backend, std::shared_ptr<CallLog> log,
                          std::wstring scope)
        : DispatchObject(L"IEnvironmentDouble", kCollectionInterface, CollectionMembers(), log),
          backend_(std::move(backend)),
          log_(std::move(log)),
          scope_(std::move(scope)) {}

private:
    HRESULT InvokeMember(const MemberDeclaration& member, const std::vector<VariantValue>& args,
                         const VARIANT* assigned, VARIANT* result) override {
        switch (member.id) {
        case DISPID_VALUE:
            // Both Item declarations share an id, so the kind tells the setter from the getter.
            return member.kind == INVOKE_PROPERTYPUT ? PutItem(TextOf(args[0]), *assigned)
                                                     : GetItem(TextOf(args[0]), result);
        case kLengthId:
            return Length(result);
        case DISPID_NEWENUM:
            return NewEnum(result);
        case kRemoveId:
            return backend_->Remove(scope_, TextOf(args[0]));
        case kPutRefOnlyId:
            // Reached only when wFlags include DISPATCH_PROPERTYPUTREF, since that is its one
            // declared kind.
            return S_OK;  // takes the value and keeps nothing
        }
        return DISP_E_MEMBERNOTFOUND;
    }

    HRESULT GetItem(const std::wstring& name, VARIANT* result) {
        std::wstring value;
        const HRESULT hr = backend_->Read(scope_, name, value);
        if (FAILED(hr)) return hr;
        // Without a result pointer the read still happens and its code is returned.
        if (result != nullptr) {
            V_VT(result) = VT_BSTR;
            V_BSTR(result) = SysAllocStringLen(value.data(), static_cast<UINT>(value.size()));
        }
        return S_OK;
    }

    HRESULT PutItem(const std::wstring& name, const VARIANT& value) {
        // The value arrives as VT_BSTR, the declared type of Item, after conversion in
        // DispatchObject.
        return backend_->Write(scope_, name, std::wstring(V_BSTR(&value), SysStringLen(V_BSTR(&value))));
    }

    HRESULT Length(VARIANT* result) {
        VariantValue count;
        const HRESULT hr = backend_->Count(scope_, count);
        if (FAILED(hr)) return hr;
        // The count is copied as the backend gave it, so its type may be other than the declared
        // VT_I4.
        return result != nullptr ? VariantCopy(result, count.Get()) : S_OK;
    }

    HRESULT NewEnum(VARIANT* result) {
        Listing listing;
        const HRESULT hr = backend_->List(scope_, listing);
        if (FAILED(hr)) return hr;
        ComPtr<IUnknown> self;
        // The enumerator receives a reference to this collection along with the listing and the
        // log.
        QueryInterface(IID_IUnknown, self.PutVoid());
        ComPtr<IEnumVARIANT> enumerator = CreateVariantEnumerator(std::move(listing), std::move(self), log_);
        if (result != nullptr) {
            V_VT(result) = VT_UNKNOWN;
            // The enumerator's reference passes to the caller's VARIANT.
            V_UNKNOWN(result) = enumerator.Detach();
        }
        return S_OK;
    }

    std::shared_ptr<VariableBackend> backend_;
    std::shared_ptr<CallLog> log_;
    std::wstring scope_;
};

}  // namespace

ComPtr<IDispatch> CreateEnvironmentCollection(std::shared_ptr<VariableBackend> backend,
                                              std::shared_ptr<CallLog> log, const std::wstring& scope) {
    // The object's starting reference goes to the returned pointer.
    return ComPtr<IDispatch>::Adopt(new EnvironmentCollection(std::move(backend), std::move(log), scope));
}
