#include "ConfigureBenchmark.h"

#include "AutomationCall.h"
#include "Bstr.h"
#include "EnvironmentStore.h"
#include "JdkSettings.h"
#include "RawRegistryValue.h"
#include "RegistryKey.h"
#include "ShellScope.h"
#include "StandInClass.h"
#include "Stopwatch.h"

#include <objbase.h>

#include <cstdio>
#include <functional>
#include <string>

namespace {

const std::wstring kMachinePath = L"System\\CurrentControlSet\\Control\\Session Manager\\Environment";
constexpr char kFolder[] = "C:\\Java\\jdk1.8.0_241";
// Every click writes the same Path, so repeated clicks do not make it grow.
constexpr char kBasePath[] = "C:\\windows\\system32;C:\\windows;C:\\windows\\system32\\wbem;";

// Microseconds per click, the best of five trials of `clicks` clicks each; false when a click
// failed.
bool TimePerClick(int clicks, const std::function<bool()>& click, double& microseconds) {
    for (int trial = 0; trial < 5; ++trial) {
        const Stopwatch stopwatch;
        for (int i = 0; i < clicks; ++i) {
            if (!click()) return false;
        }
        const double perClick = stopwatch.Seconds() * 1e6 / clicks;
        if (trial == 0 || perClick < microseconds) microseconds = perClick;
    }
    return true;
}

// As the configure action does it: one store, five operations, each creating its shell object.
bool ClickThroughStore() {
    EnvironmentStore store;
    const Text path = Text(kBasePath) + kJdkPathEntries;
    bool done = store.WriteVariable(false, kJavaHomeName, kFolder);
    done = !store.ReadVariable(false, kPathName).empty() && done;
    done = store.WriteVariable(false, kPathName, path) && done;
    done = store.WriteVariable(false, kClassPathName, kJdkClassPath) && done;
    return store.ReadVariable(false, kJavaHomeName) == kFolder && done;
}

// The same five calls on a scope collection created once.
bool ClickOnOneShellObject(IUnknown* collection) {
    const Text path = Text(kBasePath) + kJdkPathEntries;
    Bstr value;
    bool done = SUCCEEDED(PutProperty(collection, "Item", {kJavaHomeName}, kFolder));
    done = SUCCEEDED(CallForText(collection, "Item", CallKind::PropertyGet, {kPathName}, value)) && done;
    done = SUCCEEDED(PutProperty(collection, "Item", {kPathName}, path)) && done;
    done = SUCCEEDED(PutProperty(collection, "Item", {kClassPathName}, kJdkClassPath)) && done;
    return SUCCEEDED(CallForText(collection, "Item", CallKind::PropertyGet, {kJavaHomeName}, value)) && done;
}

// Five registry calls on the machine-wide key opened once: what the stand-in itself has to do.
bool ClickOnRegistry(HKEY key) {
    static const std::wstring folder = L"C:\\Java\\jdk1.8.0_241";
    static const std::wstring path = L"C:\\windows\\system32;C:\\windows;C:\\windows\\system32\\wbem;"
                                     L"%Java_Home%\\bin;%Java_Home%\\jre\\bin;";
    static const std::wstring classPath = L".;%Java_Home%\\bin;%Java_Home%\\lib\\dt.jar;%Java_Home%\\lib\\tools.jar";
    auto set = [key](const wchar_t* name, const std::wstring& value, DWORD type) {
        return RegSetValueExW(key, name, 0, type, reinterpret_cast<const BYTE*>(value.c_str()),
                              static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t))) == ERROR_SUCCESS;
    };
    auto get = [key](const wchar_t* name) {
        wchar_t buffer[1024];
        DWORD size = sizeof(buffer);
        return RegQueryValueExW(key, name, nullptr, nullptr, reinterpret_cast<BYTE*>(buffer), &size) == ERROR_SUCCESS;
    };
    bool done = set(L"Java_Home", folder, REG_SZ);
    done = get(L"Path") && done;
    done = set(L"Path", path, REG_EXPAND_SZ) && done;
    done = set(L"CLASSPATH", classPath, REG_EXPAND_SZ) && done;
    return get(L"Java_Home") && done;
}

}  // namespace

int RunConfigureBenchmark() {
    CLSID shellClass = GUID_NULL;
    if (FAILED(CoInitialize(nullptr))) return 1;
    if (FAILED(CLSIDFromProgID(L"WScript.Shell", &shellClass)) || !IsEqualCLSID(shellClass, kStandInClsid)) {
        std::printf("configure click: the stand-in is not registered as WScript.Shell (scripts/shell-standin.sh)\n");
        CoUninitialize();
        return 1;
    }
    int result = 0;
    {
        const SavedRegistryValue javaHome(HKEY_LOCAL_MACHINE, kMachinePath, L"Java_Home");
        const SavedRegistryValue path(HKEY_LOCAL_MACHINE, kMachinePath, L"Path");
        const SavedRegistryValue classPath(HKEY_LOCAL_MACHINE, kMachinePath, L"CLASSPATH");

        ShellScope scope;
        RegistryKey key;
        double store = 0;
        double oneObject = 0;
        double registry = 0;
        constexpr int kClicks = 200;
        if (!OpenShellScope(false, scope) || !scope.collection ||
            key.Open(HKEY_LOCAL_MACHINE, kMachinePath.c_str(), KEY_QUERY_VALUE | KEY_SET_VALUE) != ERROR_SUCCESS ||
            !TimePerClick(kClicks, ClickThroughStore, store) ||
            !TimePerClick(kClicks, [&] { return ClickOnOneShellObject(scope.collection.Get()); }, oneObject) ||
            !TimePerClick(kClicks, [&] { return ClickOnRegistry(key.Get()); }, registry)) {
            std::printf("configure click: a variant failed\n");
            result = 1;
        } else {
            std::printf("configure click (5 operations), best of 5 x %d clicks:\n", kClicks);
            std::printf("  store, a shell object per operation  %9.1f us\n", store);
            std::printf("  one shell object, five calls         %9.1f us   store / this = %.2f\n", oneObject,
                        store / oneObject);
            std::printf("  five direct registry calls           %9.1f us   store / this = %.2f\n", registry,
                        store / registry);
        }
    }
    CoUninitialize();
    return result;
}
