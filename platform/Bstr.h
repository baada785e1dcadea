#pragma once

#include <windows.h>
#include <oleauto.h>

#include <cwchar>
#include <utility>

// Owns one BSTR.
class Bstr {
public:
    Bstr() = default;
    explicit Bstr(const wchar_t* text) : Bstr(text, static_cast<UINT>(std::wcslen(text))) {}
    // Null when the string cannot be allocated.
    Bstr(const wchar_t* text, UINT length) : b_(SysAllocStringLen(text, length)) {}
    Bstr(const Bstr&) = delete;
    Bstr& operator=(const Bstr&) = delete;
    Bstr(Bstr&& other) noexcept : b_(std::exchange(other.b_, nullptr)) {}
    Bstr& operator=(Bstr&& other) noexcept {
        std::swap(b_, other.b_);
        return *this;
    }
    ~Bstr() { SysFreeString(b_); }

    BSTR Get() const { return b_; }
    // In characters; 0 for a null BSTR.
    UINT Length() const { return SysStringLen(b_); }
    BSTR Detach() { return std::exchange(b_, nullptr); }

    // Frees what is held and hands out the slot for an out-parameter.
    BSTR* Put() {
        SysFreeString(std::exchange(b_, nullptr));
        return &b_;
    }

private:
    BSTR b_ = nullptr;
};
