#pragma once

#include <windows.h>
#include <oleauto.h>

// The functions of OLE Automation (oleaut32) that the store uses. The library is loaded from
// the system folder when a shell operation first needs it, not imported: the window needs
// none of it, and loading it with what it pulls in would delay the window's start.
struct OleAutomationFunctions {
    decltype(&::SysAllocStringLen) SysAllocStringLen;
    decltype(&::SysFreeString) SysFreeString;
    decltype(&::SysStringLen) SysStringLen;
    decltype(&::VariantClear) VariantClear;
    decltype(&::VariantCopyInd) VariantCopyInd;
    decltype(&::VariantChangeType) VariantChangeType;
};

// The functions, loaded once for the process, like an import table; null when the library
// or one of them cannot be had. Every shell operation asks before anything else, so without
// the library it fails as when the shell object cannot be created.
const OleAutomationFunctions* OleAutomation();
