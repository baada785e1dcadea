#pragma once

#include <windows.h>
#include <oleauto.h>

#include <string>

// One VARIANT that can be copied and stored in containers; copies are deep (VariantCopy).
class VariantValue {
public:
    VariantValue() { VariantInit(&v_); }
    VariantValue(const VariantValue& other) {
        VariantInit(&v_);
        VariantCopy(&v_, Source(&other.v_));
    }
    VariantValue& operator=(const VariantValue& other) {
        if (this != &other) VariantCopy(&v_, Source(&other.v_));
        return *this;
    }
    ~VariantValue() { VariantClear(&v_); }

    static VariantValue FromText(const std::wstring& text) {
        VariantValue value;
        V_VT(&value.v_) = VT_BSTR;
        V_BSTR(&value.v_) = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
        return value;
    }
    static VariantValue FromInt(LONG number) {
        VariantValue value;
        V_VT(&value.v_) = VT_I4;
        V_I4(&value.v_) = number;
        return value;
    }
    static VariantValue FromDouble(double number) {
        VariantValue value;
        V_VT(&value.v_) = VT_R8;
        V_R8(&value.v_) = number;
        return value;
    }
    // A value of the given type with no content, e.g. VT_NULL or VT_EMPTY.
    static VariantValue OfType(VARTYPE type) {
        VariantValue value;
        V_VT(&value.v_) = type;
        return value;
    }

    VARIANT* Get() { return &v_; }
    const VARIANT* Get() const { return &v_; }
    VARTYPE Type() const { return V_VT(&v_); }

    // The OLE Automation functions take their source variant as non-const; they do not change it.
    static VARIANT* Source(const VARIANT* value) { return const_cast<VARIANT*>(value); }

private:
    VARIANT v_;
};
