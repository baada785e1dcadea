#pragma once

#include "CallLog.h"
#include "ComPtr.h"
#include "MemberDeclaration.h"
#include "VariantValue.h"

#include <oaidl.h>

#include <memory>
#include <vector>

// An Automation object whose members are declared the way a type library declares them.
// It hands out matching type information and, like an object that invokes through its type
// library, accepts a call only when its wFlags fit a declaration of the member: a property
// write sent as a method fails with DISP_E_MEMBERNOTFOUND. Arguments are converted to the
// declared types before the member runs. Every Invoke is recorded in the call log.
class DispatchObject : public IDispatch {
public:
    DispatchObject(const DispatchObject&) = delete;
    DispatchObject& operator=(const DispatchObject&) = delete;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;

    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override;
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT count, LCID locale,
                                            DISPID* ids) override;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID riid, LCID locale, WORD flags, DISPPARAMS* params,
                                     VARIANT* result, EXCEPINFO* exception, UINT* argumentError) override;

protected:
    // The object starts with one reference, owned by its creator.
    DispatchObject(const wchar_t* interfaceName, const GUID& interfaceId,
                   std::vector<MemberDeclaration> members, std::shared_ptr<CallLog> log);
    virtual ~DispatchObject() = default;

    // Runs a call that fits `member`. args are the positional arguments, first to last,
    // converted to the declared types (an omitted optional one is VT_ERROR
    // DISP_E_PARAMNOTFOUND); assigned is a setter's value, converted; result may be null.
    virtual HRESULT InvokeMember(const MemberDeclaration& member, const std::vector<VariantValue>& args,
                                 const VARIANT* assigned, VARIANT* result) = 0;

private:
    HRESULT Dispatch(DISPID id, REFIID riid, WORD flags, DISPPARAMS* params, VARIANT* result,
                     UINT* argumentError);

    LONG references_ = 1;
    const wchar_t* interfaceName_;
    GUID interfaceId_;
    std::vector<MemberDeclaration> members_;
    std::shared_ptr<CallLog> log_;
    ComPtr<ITypeInfo> typeInfo_;
};
