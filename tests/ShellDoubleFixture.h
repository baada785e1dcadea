#pragma once

#include "CallLog.h"
#include "MemoryBackend.h"
#include "ShellRegistration.h"

#include <gtest/gtest.h>

#include <objbase.h>

#include <memory>
#include <string>
#include <vector>

// Puts the shell double in the place of "WScript.Shell" for one test, on the test's thread,
// with an empty memory backend and an empty call log.
class ShellDoubleTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(SUCCEEDED(CoInitialize(nullptr)));
        registration_ = std::make_unique<ShellRegistration>(backend, log);
        ASSERT_TRUE(SUCCEEDED(registration_->Result())) << std::hex << registration_->Result();
    }
    void TearDown() override {
        registration_.reset();
        CoUninitialize();
    }

    std::vector<std::wstring> Calls() const { return log->Lines(); }

    std::shared_ptr<MemoryBackend> backend = std::make_shared<MemoryBackend>();
    std::shared_ptr<CallLog> log = std::make_shared<CallLog>();

private:
    std::unique_ptr<ShellRegistration> registration_;
};
