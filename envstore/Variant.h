#pragma once

#include <windows.h>
#include <oleauto.h>

// Owns one VARIANT and clears it when it goes.
class Variant {
public:
    Variant() = default;
    Variant(const Variant&) = delete;
    Variant& operator=(const Variant&) = delete;
    ~Variant() { Clear(); }

    VARIANT* Get() { return &v_; }
    const VARIANT* Get() const { return &v_; }
    VARTYPE Type() const { return V_VT(&v_); }

    // Clears what is held and hands out the variant for an out-parameter.
    VARIANT* Put() {
        Clear();
        return &v_;
    }

private:
    void Clear() {
        VariantClear(&v_);
        V_VT(&v_) = VT_EMPTY;  // also after a type VariantClear refused
    }

    VARIANT v_ = {};  // VT_EMPTY, as VariantInit leaves it
};
