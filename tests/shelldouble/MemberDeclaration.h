#pragma once

#include <windows.h>
#include <oaidl.h>

#include <vector>

// One member of a double's Automation interface as a type library declares it. A property
// with both a getter and a setter has two declarations with the same id.
struct MemberDeclaration {
    const wchar_t* name;
    DISPID id;
    INVOKEKIND kind;
    // The declared parameters, first to last; a setter's assigned value is not among them.
    std::vector<VARTYPE> params;
    // How many of the last parameters may be left out.
    short optionalParams;
    // What a getter or method yields; VT_EMPTY for none. A setter takes a value of this type.
    VARTYPE type;
    WORD funcFlags;
};
