/*
 * Implements IDispatch for the test doubles from a list of member declarations. Invoke records
 * every call, with its arguments as text, in the shared call log and passes it to Dispatch.
 * Dispatch picks the declaration whose id and kind fit wFlags, checks the named and positional
 * argument counts and converts the arguments to the declared types; only then does it call the
 * subclass's InvokeMember. Type information is built from the same declarations on first request
 * and kept.
 */
#include "DispatchObject.h"

#include "TypeInfoBuilder.h"

#include <cwchar>
#include <utility>

namespace {

// Text for the log: by-reference values are read through and then changed to a BSTR; if either
// step fails the text is empty but the call is still logged.
std::wstring TextOf(const VARIANT& value) {
    VariantValue text;
    VariantValue direct;
    if (FAILED(VariantCopyInd(direct.Get(), VariantValue::Source(&value)))) return L"";
    if (FAILED(VariantChangeType(text.Get(), direct.Get(), 0, VT_BSTR))) return L"";
    return std::wstring(V_BSTR(text.Get()), SysStringLen(V_BSTR(text.Get())));
}

// The argument as the declared type, by-reference values resolved.
HRESULT Convert(const VARIANT& source, VARTYPE type, VariantValue& converted) {
    VariantValue direct;
    HRESULT hr = VariantCopyInd(direct.Get(), VariantValue::Source(&source));
    if (FAILED(hr)) return hr;
    if (type == VT_VARIANT) {
        converted = direct;
        return S_OK;
    }
    hr = VariantChangeType(converted.Get(), direct.Get(), 0, type);
    // A failed conversion is reported as DISP_E_TYPEMISMATCH whatever VariantChangeType returned,
    // while a failed dereference keeps its own code; VT_VARIANT skips conversion and keeps the
    // dereferenced copy.
    return FAILED(hr) ? DISP_E_TYPEMISMATCH : S_OK;
}

VariantValue Omitted() {
    VariantValue value = VariantValue::OfType(VT_ERROR);
    V_ERROR(value.Get()) = DISP_E_PARAMNOTFOUND;
    return value;
}

bool IsSetter(const MemberDeclaration& member) {
    return member.kind == INVOKE_PROPERTYPUT || member.kind == INVOKE_PROPERTYPUTREF;
}

}  // namespace

DispatchObject::DispatchObject(const wchar_t* interfaceName, const GUID& interfaceId,
                               std::vector<MemberDeclaration> members, std::shared_ptr<CallLog> log)
    : interfaceName_(interfaceName),
      interfaceId_(interfaceId),
      members_(std::move(members)),
      log_(std::move(log)) {}

HRESULT DispatchObject::QueryInterface(REFIID riid, void** object) {
    if (object == nullptr) return E_POINTER;
    *object = nullptr;
    // IUnknown, IDispatch and the declared interface id all return the same IDispatch pointer.
    if (!IsEqualIID(riid, IID_IUnknown) && !IsEqualIID(riid, IID_IDispatch) &&
        !IsEqualIID(riid, interfaceId_)) {
        return E_NOINTERFACE;
    }
    *object = static_cast<IDispatch*>(this);
    AddRef();
    return S_OK;
}

ULONG DispatchObject::AddRef() {
    return static_cast<ULONG>(InterlockedIncrement(&references_));
}

ULONG DispatchObject::Release() {
    const LONG left = InterlockedDecrement(&references_);
    if (left == 0) delete this;
    return static_cast<ULONG>(left);
}

HRESULT DispatchObject::GetTypeInfoCount(UINT* count) {
    if (count == nullptr) return E_POINTER;
    *count = 1;
    return S_OK;
}

HRESULT DispatchObject::GetTypeInfo(UINT index, LCID, ITypeInfo** info) {
    if (info == nullptr) return E_POINTER;
    *info = nullptr;
    if (index != 0) return DISP_E_BADINDEX;
    // Built from the declarations on the first request and kept; each later call hands out the
    // kept object with one more reference.
    if (!typeInfo_) {
        const HRESULT hr = BuildDispatchTypeInfo(interfaceName_, interfaceId_, members_, typeInfo_);
        if (FAILED(hr)) return hr;
    }
    *info = typeInfo_.Get();
    (*info)->AddRef();
    return S_OK;
}

HRESULT DispatchObject::GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT count, LCID, DISPID* ids) {
    if (!IsEqualIID(riid, IID_NULL)) return DISP_E_UNKNOWNINTERFACE;
    if (names == nullptr || ids == nullptr || count == 0) return E_INVALIDARG;
    // Only the member's name is looked up; names of its parameters are not known.
    HRESULT hr = DISP_E_UNKNOWNNAME;
    ids[0] = DISPID_UNKNOWN;
    for (const MemberDeclaration& member : members_) {
        if (_wcsicmp(member.name, names[0]) == 0) {
            ids[0] = member.id;
            hr = S_OK;
            break;
        }
    }
    // Parameter names are never resolved, so asking for more than one name fails with
    // DISP_E_UNKNOWNNAME even when the member was found; ids[0] still holds its id.
    for (UINT i = 1; i < count; ++i) {
        ids[i] = DISPID_UNKNOWN;
        hr = DISP_E_UNKNOWNNAME;
    }
    return hr;
}

HRESULT DispatchObject::Invoke(DISPID id, REFIID riid, LCID locale, WORD flags, DISPPARAMS* params,
                               VARIANT* result, EXCEPINFO*, UINT* argumentError) {
    RecordedCall call;
    // An id with no declaration is logged as "#" and its number, e.g. "#7".
    call.member = L"#" + std::to_wstring(id);
    for (const MemberDeclaration& member : members_) {
        if (member.id == id) {
            call.member = member.name;
            break;
        }
    }
    call.flags = flags;
    call.locale = locale;
    if (params != nullptr && params->rgvarg != nullptr) {
        const UINT named = params->cNamedArgs;
        // rgvarg holds the arguments last to first, with named ones at the front, so walking down
        // from cArgs yields the positional ones in order: cArgs 3 with one named gives rgvarg[2],
        // then rgvarg[1].
        for (UINT i = params->cArgs; i > named; --i) {
            call.argTypes.push_back(V_VT(&params->rgvarg[i - 1]));
            call.args.push_back(TextOf(params->rgvarg[i - 1]));
        }
        if (named == 1 && params->rgdispidNamedArgs != nullptr &&
            params->rgdispidNamedArgs[0] == DISPID_PROPERTYPUT) {
            call.assigned = true;
            call.assignedType = V_VT(&params->rgvarg[0]);
            call.assignedText = TextOf(params->rgvarg[0]);
        }
    }
    // The call is logged whatever Dispatch returns, so rejected calls appear too.
    call.result = Dispatch(id, riid, flags, params, result, argumentError);
    const HRESULT hr = call.result;
    if (log_) log_->Add(std::move(call));
    return hr;
}

HRESULT DispatchObject::Dispatch(DISPID id, REFIID riid, WORD flags, DISPPARAMS* params,
                                 VARIANT* result, UINT* argumentError) {
    if (!IsEqualIID(riid, IID_NULL)) return DISP_E_UNKNOWNINTERFACE;
    if (params == nullptr) return E_INVALIDARG;
    const MemberDeclaration* member = nullptr;
    for (const MemberDeclaration& candidate : members_) {
        // INVOKEKIND values equal the matching DISPATCH_ flags, so a bit test decides the fit and
        // the first fitting declaration wins: for Item, wFlags 3 (method and get) runs the getter,
        // while a put sent as a method matches nothing.
        if (candidate.id == id && (flags & candidate.kind) != 0) {
            member = &candidate;
            break;
        }
    }
    if (member == nullptr) return DISP_E_MEMBERNOTFOUND;

    const UINT named = IsSetter(*member) ? 1 : 0;
    // A setter needs exactly its one DISPID_PROPERTYPUT named argument; every other member needs
    // none.
    if (params->cNamedArgs != named) return named ? DISP_E_PARAMNOTOPTIONAL : DISP_E_NONAMEDARGS;
    if (named && (params->rgdispidNamedArgs == nullptr ||
                  params->rgdispidNamedArgs[0] != DISPID_PROPERTYPUT)) {
        return DISP_E_PARAMNOTFOUND;
    }
    if (params->cArgs < named) return DISP_E_BADPARAMCOUNT;
    const size_t positional = params->cArgs - named;
    const size_t declared = member->params.size();
    // The positional count must lie between the required and the declared number: with 2 declared
    // and 1 optional, 1 or 2 pass, while 0 or 3 fail.
    if (positional > declared || positional + member->optionalParams < declared) {
        return DISP_E_BADPARAMCOUNT;
    }

    std::vector<VariantValue> args(declared);
    for (size_t i = 0; i < declared; ++i) {
        if (i >= positional) {
            args[i] = Omitted();
            continue;
        }
        // Turns the first-to-last index into the rgvarg slot, which is also what argumentError
        // reports: cArgs 2 and i 0 give slot 1.
        const UINT slot = static_cast<UINT>(params->cArgs - 1 - i);
        const HRESULT hr = Convert(params->rgvarg[slot], member->params[i], args[i]);
        if (FAILED(hr)) {
            if (argumentError != nullptr) *argumentError = slot;
            return hr;
        }
    }
    VariantValue assigned;
    if (named) {
        // The assigned value sits in rgvarg[0] as the named argument and is converted to the
        // member's declared type.
        const HRESULT hr = Convert(params->rgvarg[0], member->type, assigned);
        if (FAILED(hr)) {
            if (argumentError != nullptr) *argumentError = 0;
            return hr;
        }
    }
    // Set to VT_EMPTY before the member runs, so a member that writes nothing returns an empty
    // result.
    if (result != nullptr) VariantInit(result);
    return InvokeMember(*member, args, named ? assigned.Get() : nullptr, result);
}
