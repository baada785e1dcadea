#pragma once

#include "MachineWriteRights.h"
#include "VariableBackend.h"

#include <functional>
#include <string>

// The variables where Windows keeps them: the scope "system" is
// HKLM\System\CurrentControlSet\Control\Session Manager\Environment, "user" is
// HKCU\Environment (scope names without regard to letter case). Values are read as stored,
// without expanding "%" references; a value holding "%" is written as REG_EXPAND_SZ, any
// other as REG_SZ. Before every write or removal in the machine-wide scope it asks
// mayWriteMachine, and refuses with E_ACCESSDENIED when that says no.
class RegistryBackend final : public VariableBackend {
public:
    explicit RegistryBackend(std::function<bool()> mayWriteMachine = MayWriteMachineVariables);

    HRESULT Connect() override;
    HRESULT OpenScope(const std::wstring& scope) override;
    HRESULT Read(const std::wstring& scope, const std::wstring& name, std::wstring& value) override;
    HRESULT Write(const std::wstring& scope, const std::wstring& name, const std::wstring& value) override;
    HRESULT Remove(const std::wstring& scope, const std::wstring& name) override;
    HRESULT Count(const std::wstring& scope, VariantValue& count) override;
    // Every value of the scope's key as "NAME=value"; a value that is not a string lists as
    // "NAME=".
    HRESULT List(const std::wstring& scope, Listing& listing) override;

private:
    std::function<bool()> mayWriteMachine_;
};
