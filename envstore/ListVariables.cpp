#include "EnvironmentStore.h"

#include "AnsiText.h"
#include "AutomationCall.h"
#include "CallInterfaceMethod.h"
#include "ComPtr.h"
#include "PendingMessages.h"
#include "ShellScope.h"
#include "Variant.h"

#include <oaidl.h>

namespace {

// IEnumVARIANT's table: QueryInterface, AddRef, Release, Next.
constexpr int kNextMethod = 3;

Text TextOfBstr(BSTR text) {
    return AnsiFromWide(text, SysStringLen(text));
}

// A string element in the ANSI code page; another element as the platform converts it to a
// string; "" when it does not convert.
Text TextOfElement(Variant& element) {
    if (element.Type() == VT_BSTR) return TextOfBstr(V_BSTR(element.Get()));
    Variant direct;
    if (FAILED(VariantCopyInd(direct.Get(), element.Get()))) return {};
    Variant text;
    if (FAILED(VariantChangeType(text.Get(), direct.Get(), 0, VT_BSTR))) return {};
    return TextOfBstr(V_BSTR(text.Get()));
}

}  // namespace

int EnvironmentStore::ListVariables(bool forUser, TextList& entries) {
    InitializeCom();
    ShellScope scope;
    if (!OpenShellScope(forUser, scope)) return -1;
    ComPtr<IUnknown> enumeration;
    CallForObject(scope.collection.Get(), "_NewEnum", CallKind::Method, {}, enumeration);
    // "_NewEnum" promises no more than IUnknown; only IEnumVARIANT guarantees that slot 3
    // is Next. Without an enumerator there is nothing to list.
    ComPtr<IEnumVARIANT> enumerator;
    if (FAILED(enumeration.As(enumerator))) return static_cast<int>(entries.size());

    Variant holder;
    for (;;) {
        ULONG fetched = 0;
        // Next writes over the holder without clearing it, so it is cleared before each call.
        const HRESULT status = CallInterfaceMethod(enumerator.Get(), kNextMethod, 1u,
                                                   PointerWord(holder.Put()), PointerWord(&fetched));
        // An element handed out with S_FALSE or a failure code still counts.
        if (fetched == 1) entries.push_back(TextOfElement(holder));
        ProcessPendingMessages(preTranslate_);
        // Only S_OK says that Next filled the whole count and may have more. S_FALSE marks the
        // end even when it comes with the last element, and a failure ends the walk as well;
        // so this is no plain success test. An S_OK with nothing fetched breaks Next's
        // contract and ends the walk too, rather than asking again for ever.
        if (status != S_OK || fetched != 1) break;
    }
    return static_cast<int>(entries.size());
}
