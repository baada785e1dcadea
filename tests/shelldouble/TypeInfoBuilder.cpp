/*
 * Builds an ITypeInfo for a dispatch interface in memory. BuildDispatchTypeInfo creates a type
 * library, adds a TKIND_DISPATCH type with the given GUID and derives it from IDispatch as found
 * in stdole2.tlb. It then adds one FUNCDESC per MemberDeclaration through AddMember, lays the type
 * out and returns it as ITypeInfo.
 */
#include "TypeInfoBuilder.h"

#include <oleauto.h>

namespace {

// IDispatch's own type information, the base of every dispatch interface.
HRESULT DispatchBase(ComPtr<ITypeInfo>& base) {
    ComPtr<ITypeLib> stdole;
    // A failure to load the standard library fails the whole build.
    const HRESULT hr = LoadTypeLib(L"stdole2.tlb", stdole.Put());
    if (FAILED(hr)) return hr;
    return stdole->GetTypeInfoOfGuid(IID_IDispatch, base.Put());
}

HRESULT AddMember(ICreateTypeInfo* create, UINT index, const MemberDeclaration& member) {
    const bool setter = member.kind == INVOKE_PROPERTYPUT || member.kind == INVOKE_PROPERTYPUTREF;
    // A property put gets one parameter beyond those it declares, for the assigned value, typed
    // member.type. For example, two declared parameters give three ELEMDESCs.
    std::vector<ELEMDESC> params(member.params.size() + (setter ? 1 : 0));
    for (size_t i = 0; i < params.size(); ++i) {
        const bool value = i == member.params.size();
        params[i].tdesc.vt = value ? member.type : member.params[i];
        USHORT flags = PARAMFLAG_FIN;
        // The last optionalParams declared parameters are optional. With 3 params and 1 optional,
        // only i=2 passes (2+1>=3). The setter's value is never optional.
        if (!value && i + member.optionalParams >= member.params.size()) flags |= PARAMFLAG_FOPT;
        params[i].paramdesc.wParamFlags = flags;
    }
    FUNCDESC desc = {};
    desc.memid = member.id;
    desc.funckind = FUNC_DISPATCH;
    desc.invkind = member.kind;
    desc.callconv = CC_STDCALL;
    desc.cParams = static_cast<SHORT>(params.size());
    desc.cParamsOpt = member.optionalParams;
    desc.lprgelemdescParam = params.empty() ? nullptr : params.data();
    // Setters and members typed VT_EMPTY return void; every other member returns member.type.
    desc.elemdescFunc.tdesc.vt = setter || member.type == VT_EMPTY ? VARTYPE{VT_VOID} : member.type;
    desc.wFuncFlags = member.funcFlags;
    HRESULT hr = create->AddFuncDesc(index, &desc);
    if (FAILED(hr)) return hr;

    // A setter's value has no name of its own.
    std::vector<LPOLESTR> names;
    names.push_back(const_cast<LPOLESTR>(member.name));
    static wchar_t argumentName[] = L"Argument";
    // Each declared parameter is named "Argument", so the name count is 1 + params.size(); for
    // Environment that is 2.
    for (size_t i = 0; i < member.params.size(); ++i) names.push_back(argumentName);
    return create->SetFuncAndParamNames(index, names.data(), static_cast<UINT>(names.size()));
}

}  // namespace

HRESULT BuildDispatchTypeInfo(const wchar_t* interfaceName, const GUID& interfaceId,
                              const std::vector<MemberDeclaration>& members, ComPtr<ITypeInfo>& info) {
    ComPtr<ICreateTypeLib2> library;
    HRESULT hr = CreateTypeLib2(SYS_WIN32, L"ShellDouble.tlb", library.Put());
    if (FAILED(hr)) return hr;
    ComPtr<ICreateTypeInfo> create;
    hr = library->CreateTypeInfo(const_cast<LPOLESTR>(interfaceName), TKIND_DISPATCH, create.Put());
    if (FAILED(hr)) return hr;
    hr = create->SetGuid(interfaceId);
    if (FAILED(hr)) return hr;

    ComPtr<ITypeInfo> base;
    hr = DispatchBase(base);
    if (FAILED(hr)) return hr;
    HREFTYPE baseRef = 0;
    // IDispatch must be referenced into the library before AddImplType can name it as impl type 0.
    hr = create->AddRefTypeInfo(base.Get(), &baseRef);
    if (FAILED(hr)) return hr;
    hr = create->AddImplType(0, baseRef);
    if (FAILED(hr)) return hr;

    for (UINT i = 0; i < members.size(); ++i) {
        hr = AddMember(create.Get(), i, members[i]);
        if (FAILED(hr)) return hr;
    }
    // LayOut comes after every AddFuncDesc and must succeed before the type can be queried as
    // ITypeInfo.
    hr = create->LayOut();
    if (FAILED(hr)) return hr;
    return create->QueryInterface(IID_ITypeInfo, info.PutVoid());
}
