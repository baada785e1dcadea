#pragma once

#include <windows.h>

#include <string>
#include <utility>
#include <vector>

// A registry value exactly as stored: whether it exists, its type and its bytes.
struct RawRegistryValue {
    bool exists = false;
    DWORD type = REG_NONE;
    std::vector<BYTE> bytes;

    static RawRegistryValue Text(const std::wstring& text, DWORD type = REG_SZ);
    // The bytes as UTF-16 text up to the first NUL.
    std::wstring AsText() const;
};

RawRegistryValue ReadRawValue(HKEY root, const std::wstring& path, const wchar_t* name);
// Stores value (creating the key), or deletes the value when value.exists is false.
LSTATUS WriteRawValue(HKEY root, const std::wstring& path, const wchar_t* name, const RawRegistryValue& value);

// Keeps a registry value as it was and puts it back, the same type and bytes or no value at
// all, when the object goes; so a test that changes it leaves the prefix as it found it.
class SavedRegistryValue {
public:
    SavedRegistryValue(HKEY root, std::wstring path, std::wstring name)
        : root_(root), path_(std::move(path)), name_(std::move(name)),
          saved_(ReadRawValue(root_, path_, NameOrDefault())) {}
    SavedRegistryValue(const SavedRegistryValue&) = delete;
    SavedRegistryValue& operator=(const SavedRegistryValue&) = delete;
    ~SavedRegistryValue() { WriteRawValue(root_, path_, NameOrDefault(), saved_); }

    const RawRegistryValue& Saved() const { return saved_; }

private:
    // An empty name stands for the key's default value.
    const wchar_t* NameOrDefault() const { return name_.empty() ? nullptr : name_.c_str(); }

    HKEY root_;
    std::wstring path_;
    std::wstring name_;
    RawRegistryValue saved_;
};
