#pragma once

#include <windows.h>

#include <string>

// Registers the stand-in under HKLM\Software\Classes (where CLSIDFromProgID looks up
// ProgIDs): its CLSID with InprocServer32 = serverPath and ThreadingModel Apartment, and the
// ProgID "WScript.Shell" naming that CLSID. The CLSID the ProgID named before is kept in the
// stand-in's own key. Registering again changes nothing but the server path.
HRESULT RegisterStandIn(const std::wstring& serverPath);

// Removes the stand-in's CLSID and hands "WScript.Shell" back to the CLSID it named before
// the stand-in (or removes the ProgID when there was none). A ProgID that meanwhile names
// another class is left alone.
HRESULT UnregisterStandIn();
