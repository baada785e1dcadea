#pragma once

#include "SystemLibrary.h"

#include <windows.h>

// A system DLL, already in the process or loaded now from the system folder; it stays loaded
// for the rest of the run, as an imported one would. Null when it cannot be loaded.
inline HMODULE LoadSystemModule(const wchar_t* dll) {
    const HMODULE loaded = GetModuleHandleW(dll);
    return loaded != nullptr ? loaded : LoadSystemLibrary(dll);
}

// Sets function to the export name of module; false when module has no such export.
template <typename Function>
bool Resolve(HMODULE module, const char* name, Function& function) {
    function = reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
    return function != nullptr;
}

// The function name of a system DLL, loaded at its first use rather than imported; null when
// the DLL or the function cannot be had.
template <typename Function>
Function SystemFunction(const wchar_t* dll, const char* name) {
    Function function = nullptr;
    const HMODULE module = LoadSystemModule(dll);
    if (module != nullptr) Resolve(module, name, function);
    return function;
}
