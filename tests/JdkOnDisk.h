#pragma once

#include <windows.h>

#include <string>
#include <vector>

// A JDK folder on drive C: of the prefix, with an empty bin\java.exe, removed afterwards.
class JdkOnDisk {
public:
    explicit JdkOnDisk(std::wstring folder) : folder_(std::move(folder)) {
        std::wstring made;
        for (size_t at = folder_.find(L'\\', 3); ; at = folder_.find(L'\\', at + 1)) {
            made = folder_.substr(0, at);
            if (CreateDirectoryW(made.c_str(), nullptr)) created_.push_back(made);
            if (at == std::wstring::npos) break;
        }
        if (CreateDirectoryW((folder_ + L"\\bin").c_str(), nullptr)) created_.push_back(folder_ + L"\\bin");
        const HANDLE file = CreateFileW(JavaExe().c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
    }
    JdkOnDisk(const JdkOnDisk&) = delete;
    JdkOnDisk& operator=(const JdkOnDisk&) = delete;
    ~JdkOnDisk() {
        DeleteFileW(JavaExe().c_str());
        for (auto folder = created_.rbegin(); folder != created_.rend(); ++folder) RemoveDirectoryW(folder->c_str());
    }

    std::wstring JavaExe() const { return folder_ + L"\\bin\\java.exe"; }
    bool Ready() const { return GetFileAttributesW(JavaExe().c_str()) != INVALID_FILE_ATTRIBUTES; }

private:
    std::wstring folder_;
    std::vector<std::wstring> created_;
};
