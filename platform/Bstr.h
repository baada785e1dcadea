#pragma once

#include "OleAutomation.h"

#include <cwchar>
#include <utility>

// Owns one BSTR. One that holds nothing needs no OLE Automation.
class Bstr {
public:
    Bstr() = default;
    explicit Bstr(const wchar_t* text) : Bstr(text, static_cast<UINT>(std::wcslen(text))) {}
    Bstr(const wchar_t* text, UINT length) {
        if (const OleAutomationFunctions* automation = OleAutomation()) {
            b_ = automation->SysAllocStringLen(text, length);
        }
    }
    Bstr(const Bstr&) = delete;
    Bstr& operator=(const Bstr&) = delete;
    Bstr(Bstr&& other) noexcept : b_(std::exchange(other.b_, nullptr)) {}
    Bstr& operator=(Bstr&& other) noexcept {
        std::swap(b_, other.b_);
        return *this;
    }
    ~Bstr() { Free(); }

    BSTR Get() const { return b_; }
    UINT Length() const { return b_ != nullptr ? OleAutomation()->SysStringLen(b_) : 0; }
    BSTR Detach() { return std::exchange(b_, nullptr); }

    // Frees what is held and hands out the slot for an out-parameter.
    BSTR* Put() {
        Free();
        return &b_;
    }

private:
    void Free() {
        // Only OLE Automation hands out a BSTR, so a held one means the library is there.
        if (b_ != nullptr) OleAutomation()->SysFreeString(std::exchange(b_, nullptr));
    }

    BSTR b_ = nullptr;
};
