#pragma once

#include "Text.h"

#include <windows.h>

#include <vector>

// Sets a variable of this process's environment block for one test (null removes it) and
// puts back what it held before.
class ProcessVariable {
public:
    ProcessVariable(const Text& name, const char* value) : name_(name) {
        const DWORD needed = GetEnvironmentVariableA(name_.c_str(), nullptr, 0);
        if (needed > 0) {
            std::vector<char> old(needed);
            GetEnvironmentVariableA(name_.c_str(), old.data(), needed);
            old_ = Text(old.data());
            hadOld_ = true;
        }
        SetEnvironmentVariableA(name_.c_str(), value);
    }
    ProcessVariable(const Text& name, const Text& value) : ProcessVariable(name, value.c_str()) {}
    ProcessVariable(const ProcessVariable&) = delete;
    ProcessVariable& operator=(const ProcessVariable&) = delete;
    ~ProcessVariable() { SetEnvironmentVariableA(name_.c_str(), hadOld_ ? old_.c_str() : nullptr); }

private:
    Text name_;
    Text old_;
    bool hadOld_ = false;
};
