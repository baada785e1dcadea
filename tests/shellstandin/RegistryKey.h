#pragma once

#include <windows.h>

#include <utility>

// Owns one open registry key.
class RegistryKey {
public:
    RegistryKey() = default;
    RegistryKey(const RegistryKey&) = delete;
    RegistryKey& operator=(const RegistryKey&) = delete;
    RegistryKey(RegistryKey&& other) noexcept : key_(std::exchange(other.key_, nullptr)) {}
    RegistryKey& operator=(RegistryKey&& other) noexcept {
        std::swap(key_, other.key_);
        return *this;
    }
    ~RegistryKey() { Reset(); }

    LSTATUS Open(HKEY root, const wchar_t* path, REGSAM access) {
        Reset();
        return Keep(RegOpenKeyExW(root, path, 0, access, &key_));
    }
    // Opens the key, creating it and the keys above it when missing.
    LSTATUS Create(HKEY root, const wchar_t* path, REGSAM access) {
        Reset();
        return Keep(RegCreateKeyExW(root, path, 0, nullptr, 0, access, nullptr, &key_, nullptr));
    }

    void Reset() {
        if (HKEY key = std::exchange(key_, nullptr)) RegCloseKey(key);
    }

    HKEY Get() const { return key_; }

private:
    // A failed open leaves no handle behind, whatever the call wrote into the slot.
    LSTATUS Keep(LSTATUS status) {
        if (status != ERROR_SUCCESS) key_ = nullptr;
        return status;
    }

    HKEY key_ = nullptr;
};
