#include "AutomationCall.h"

#include "AnsiText.h"
#include "Variant.h"

#include <oaidl.h>

#include <vector>

namespace {

// What a member's declarations accept, collected from the object's type information.
struct Declarations {
    bool method = false;
    bool getter = false;
    bool setter = false;
    bool setterByRef = false;
};

bool FindDeclarations(IDispatch* dispatch, DISPID id, LCID locale, Declarations& found) {
    UINT count = 0;
    if (FAILED(dispatch->GetTypeInfoCount(&count)) || count == 0) return false;
    ComPtr<ITypeInfo> info;
    if (FAILED(dispatch->GetTypeInfo(0, locale, info.Put())) || !info) return false;
    TYPEATTR* attr = nullptr;
    if (FAILED(info->GetTypeAttr(&attr))) return false;
    bool any = false;
    for (WORD i = 0; i < attr->cFuncs; ++i) {
        FUNCDESC* func = nullptr;
        if (FAILED(info->GetFuncDesc(i, &func))) continue;
        if (func->memid == id) {
            any = true;
            found.method |= func->invkind == INVOKE_FUNC;
            found.getter |= func->invkind == INVOKE_PROPERTYGET;
            found.setter |= func->invkind == INVOKE_PROPERTYPUT;
            found.setterByRef |= func->invkind == INVOKE_PROPERTYPUTREF;
        }
        info->ReleaseFuncDesc(func);
    }
    for (WORD i = 0; i < attr->cVars; ++i) {
        VARDESC* var = nullptr;
        if (FAILED(info->GetVarDesc(i, &var))) continue;
        if (var->memid == id) {
            any = true;
            found.getter = true;
            found.setter |= (var->wVarFlags & VARFLAG_FREADONLY) == 0;
        }
        info->ReleaseVarDesc(var);
    }
    info->ReleaseTypeAttr(attr);
    return any;
}

// The invoke flag for this kind of call; 0 when no declaration of the member fits it.
// Without type information the kind of call is taken as it is.
WORD InvokeFlag(IDispatch* dispatch, DISPID id, LCID locale, CallKind kind) {
    Declarations found;
    const bool known = FindDeclarations(dispatch, id, locale, found);
    switch (kind) {
    case CallKind::PropertyGet:
        if (!known || found.getter) return DISPATCH_PROPERTYGET;
        return found.method ? DISPATCH_METHOD : 0;
    case CallKind::PropertyPut:
        if (!known || found.setter) return DISPATCH_PROPERTYPUT;
        if (found.setterByRef) return DISPATCH_PROPERTYPUTREF;
        return found.method ? DISPATCH_METHOD : 0;
    case CallKind::Method:
        if (!known || found.method) return DISPATCH_METHOD;
        if (found.getter) return DISPATCH_PROPERTYGET;
        return found.setter ? DISPATCH_PROPERTYPUT : 0;
    }
    return 0;
}

HRESULT Call(IUnknown* target, const Text& member, CallKind kind, const TextList& args,
             const Text* assigned, VARIANT* result) {
    if (target == nullptr) return E_POINTER;
    ComPtr<IDispatch> dispatch;
    HRESULT hr = target->QueryInterface(IID_IDispatch, dispatch.PutVoid());
    if (FAILED(hr)) return hr;

    const LCID locale = GetUserDefaultLCID();
    Bstr name = BstrFromAnsi(member);
    LPOLESTR names[] = {name.Get()};
    DISPID id = DISPID_UNKNOWN;
    hr = dispatch->GetIDsOfNames(IID_NULL, names, 1, locale, &id);
    if (FAILED(hr)) return hr;
    const WORD flag = InvokeFlag(dispatch.Get(), id, locale, kind);
    if (flag == 0) return DISP_E_MEMBERNOTFOUND;

    // DISPPARAMS lists arguments from the last to the first, so an assigned value comes
    // first. A property write passes it as the one named argument; a method, which takes no
    // named argument, gets it as its last positional one. The variants borrow the strings
    // owned here.
    std::vector<Bstr> strings;
    strings.reserve(args.size() + 1);
    if (assigned != nullptr) strings.push_back(BstrFromAnsi(*assigned));
    for (auto arg = args.rbegin(); arg != args.rend(); ++arg) strings.push_back(BstrFromAnsi(*arg));
    std::vector<VARIANT> argv(strings.size());
    for (size_t i = 0; i < strings.size(); ++i) {
        V_VT(&argv[i]) = VT_BSTR;
        V_BSTR(&argv[i]) = strings[i].Get();
    }
    DISPID putId = DISPID_PROPERTYPUT;
    DISPPARAMS params = {};
    params.rgvarg = argv.empty() ? nullptr : argv.data();
    params.cArgs = static_cast<UINT>(argv.size());
    const bool propertyWrite = flag == DISPATCH_PROPERTYPUT || flag == DISPATCH_PROPERTYPUTREF;
    if (assigned != nullptr && propertyWrite) {
        params.rgdispidNamedArgs = &putId;
        params.cNamedArgs = 1;
    }
    return dispatch->Invoke(id, IID_NULL, locale, flag, &params, result, nullptr, nullptr);
}

// Calls the member and converts its result, by-reference values resolved, to the type.
HRESULT CallAs(IUnknown* target, const Text& member, CallKind kind, const TextList& args,
               VARTYPE type, Variant& converted) {
    Variant raw;
    HRESULT hr = Call(target, member, kind, args, nullptr, raw.Get());
    if (FAILED(hr)) return hr;
    Variant direct;
    hr = VariantCopyInd(direct.Get(), raw.Get());
    if (FAILED(hr)) return hr;
    return VariantChangeType(converted.Put(), direct.Get(), 0, type);
}

}  // namespace

HRESULT CallForObject(IUnknown* target, const Text& member, CallKind kind, const TextList& args,
                      ComPtr<IUnknown>& result) {
    result.Reset();
    Variant value;
    const HRESULT hr = CallAs(target, member, kind, args, VT_UNKNOWN, value);
    if (FAILED(hr)) return hr;
    IUnknown* object = V_UNKNOWN(value.Get());
    if (object == nullptr) return E_POINTER;
    object->AddRef();
    result = ComPtr<IUnknown>::Adopt(object);
    return S_OK;
}

HRESULT CallForText(IUnknown* target, const Text& member, CallKind kind, const TextList& args,
                    Bstr& result) {
    result.Put();
    Variant value;
    const HRESULT hr = CallAs(target, member, kind, args, VT_BSTR, value);
    if (FAILED(hr)) return hr;
    *result.Put() = V_BSTR(value.Get());
    V_VT(value.Get()) = VT_EMPTY;  // the BSTR now belongs to result
    return S_OK;
}

HRESULT CallForNumber(IUnknown* target, const Text& member, CallKind kind, const TextList& args,
                      double& result) {
    result = 0;
    Variant value;
    const HRESULT hr = CallAs(target, member, kind, args, VT_R8, value);
    if (FAILED(hr)) return hr;
    result = V_R8(value.Get());
    return S_OK;
}

HRESULT PutProperty(IUnknown* target, const Text& member, const TextList& args, const Text& value) {
    return Call(target, member, CallKind::PropertyPut, args, &value, nullptr);
}
