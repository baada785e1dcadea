#include "OleAutomation.h"

#include "SystemFunction.h"

namespace {

struct LoadedFunctions {
    OleAutomationFunctions functions;
    bool complete;
};

LoadedFunctions Load() {
    const HMODULE library = LoadSystemModule(L"oleaut32.dll");
    OleAutomationFunctions f = {};
    if (library == nullptr) return {f, false};
    const bool complete = Resolve(library, "SysAllocStringLen", f.SysAllocStringLen) &&
                          Resolve(library, "SysFreeString", f.SysFreeString) &&
                          Resolve(library, "SysStringLen", f.SysStringLen) &&
                          Resolve(library, "VariantClear", f.VariantClear) &&
                          Resolve(library, "VariantCopyInd", f.VariantCopyInd) &&
                          Resolve(library, "VariantChangeType", f.VariantChangeType);
    return {f, complete};
}

}  // namespace

const OleAutomationFunctions* OleAutomation() {
    static const LoadedFunctions loaded = Load();
    return loaded.complete ? &loaded.functions : nullptr;
}
