#pragma once

#include "Text.h"

#include <windows.h>

// Sets a variable of this process's environment block for one test, and removes it after.
class ProcessVariable {
public:
    ProcessVariable(const Text& name, const Text& value) : name_(name) {
        SetEnvironmentVariableA(name_.c_str(), value.c_str());
    }
    ProcessVariable(const ProcessVariable&) = delete;
    ProcessVariable& operator=(const ProcessVariable&) = delete;
    ~ProcessVariable() { SetEnvironmentVariableA(name_.c_str(), nullptr); }

private:
    Text name_;
};
