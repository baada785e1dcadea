// The stand-in server DLL as COM and regsvr32 use it: its registration and how it gives the
// ProgID back, its class object, when it may be unloaded, and the store reaching the
// registry through it.
#include "AutomationCall.h"
#include "EnvironmentStore.h"
#include "RawRegistryValue.h"
#include "RegistryKey.h"
#include "StandInClass.h"
#include "StandInModule.h"
#include "StandInSettings.h"

#include <gtest/gtest.h>

#include <objbase.h>
#include <oaidl.h>

#include <string>

namespace {

const std::wstring kProgIdClsidKey = L"Software\\Classes\\WScript.Shell\\CLSID";
const std::wstring kStandInClassKey = L"Software\\Classes\\CLSID\\{E7C9BB16-9ACA-4BF5-913A-F1A9AD56AE75}";
const std::wstring kMachinePath = L"System\\CurrentControlSet\\Control\\Session Manager\\Environment";
constexpr wchar_t kVariable[] = L"KestruneStandInTest";

// The CLSID "WScript.Shell" names now; GUID_NULL when it names none.
CLSID ProgIdClass() {
    CLSID clsid = GUID_NULL;
    if (FAILED(CLSIDFromProgID(L"WScript.Shell", &clsid))) return GUID_NULL;
    return clsid;
}

bool KeyExists(HKEY root, const std::wstring& path) {
    RegistryKey key;
    return key.Open(root, path.c_str(), KEY_QUERY_VALUE) == ERROR_SUCCESS;
}

// Loads the server beside the test programs. The registration is left as the test found it,
// so tests that rely on a registered stand-in see it whatever ran before them.
class StandInServerTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(SUCCEEDED(CoInitialize(nullptr)));
        ASSERT_TRUE(server.Loaded()) << "shellstandin.dll beside the tests";
        wasRegistered_ = IsEqualCLSID(ProgIdClass(), kStandInClsid);
    }
    void TearDown() override {
        if (server.Loaded()) {
            EXPECT_TRUE(SUCCEEDED(wasRegistered_ ? server.Register() : server.Unregister()));
        }
        CoUninitialize();
    }

    StandInModule server;

private:
    bool wasRegistered_ = false;
};

}  // namespace

TEST_F(StandInServerTest, RegistersTheProgIdAndGivesItBackToTheClassItReplaced) {
    ASSERT_TRUE(SUCCEEDED(server.Unregister()));
    const CLSID platform = ProgIdClass();
    ASSERT_FALSE(IsEqualCLSID(GUID_NULL, platform)) << "Wine registers its own WScript.Shell";
    ASSERT_FALSE(IsEqualCLSID(kStandInClsid, platform));

    ASSERT_TRUE(SUCCEEDED(server.Register()));
    EXPECT_TRUE(IsEqualCLSID(kStandInClsid, ProgIdClass()));
    const std::wstring inprocServer = kStandInClassKey + L"\\InprocServer32";
    EXPECT_EQ(server.Path(), ReadRawValue(HKEY_LOCAL_MACHINE, inprocServer, nullptr).AsText());
    EXPECT_EQ(L"Apartment", ReadRawValue(HKEY_LOCAL_MACHINE, inprocServer, L"ThreadingModel").AsText());
    EXPECT_EQ(L"WScript.Shell", ReadRawValue(HKEY_LOCAL_MACHINE, kStandInClassKey + L"\\ProgID", nullptr).AsText());

    // Registering again must not take the stand-in for the class it replaced.
    ASSERT_TRUE(SUCCEEDED(server.Register()));
    EXPECT_TRUE(IsEqualCLSID(kStandInClsid, ProgIdClass()));

    ASSERT_TRUE(SUCCEEDED(server.Unregister()));
    EXPECT_TRUE(IsEqualCLSID(platform, ProgIdClass()));
    EXPECT_FALSE(KeyExists(HKEY_LOCAL_MACHINE, kStandInClassKey));
    EXPECT_FALSE(ReadRawValue(HKEY_LOCAL_MACHINE, kStandInSettingsKey, kReplacedClsidValue).exists);

    ASSERT_TRUE(SUCCEEDED(server.Unregister()));
    EXPECT_TRUE(IsEqualCLSID(platform, ProgIdClass()));
}

// These tests change the ProgID by hand: they start unregistered, so what they put back is the
// platform's own registration.
TEST_F(StandInServerTest, UnregisteringLeavesAProgIdThatNamesAnotherClass) {
    ASSERT_TRUE(SUCCEEDED(server.Unregister()));
    const SavedRegistryValue progId(HKEY_LOCAL_MACHINE, kProgIdClsidKey, L"");
    ASSERT_TRUE(SUCCEEDED(server.Register()));
    const std::wstring other = L"{0D43FE01-F093-11CF-8940-00A0C9054228}";
    ASSERT_EQ(ERROR_SUCCESS, WriteRawValue(HKEY_LOCAL_MACHINE, kProgIdClsidKey, nullptr, RawRegistryValue::Text(other)));
    ASSERT_TRUE(SUCCEEDED(server.Unregister()));
    EXPECT_EQ(other, ReadRawValue(HKEY_LOCAL_MACHINE, kProgIdClsidKey, nullptr).AsText());
    EXPECT_FALSE(KeyExists(HKEY_LOCAL_MACHINE, kStandInClassKey));
}

TEST_F(StandInServerTest, WithoutAnEarlierClassUnregisteringRemovesTheProgId) {
    ASSERT_TRUE(SUCCEEDED(server.Unregister()));
    const SavedRegistryValue description(HKEY_LOCAL_MACHINE, L"Software\\Classes\\WScript.Shell", L"");
    const SavedRegistryValue progId(HKEY_LOCAL_MACHINE, kProgIdClsidKey, L"");
    ASSERT_EQ(ERROR_SUCCESS, WriteRawValue(HKEY_LOCAL_MACHINE, kProgIdClsidKey, nullptr, RawRegistryValue{}));
    ASSERT_TRUE(IsEqualCLSID(GUID_NULL, ProgIdClass()));

    ASSERT_TRUE(SUCCEEDED(server.Register()));
    EXPECT_TRUE(IsEqualCLSID(kStandInClsid, ProgIdClass()));
    ASSERT_TRUE(SUCCEEDED(server.Unregister()));
    EXPECT_TRUE(IsEqualCLSID(GUID_NULL, ProgIdClass()));
}

TEST_F(StandInServerTest, HandsOutClassObjectsOfItsOwnClassOnly) {
    ComPtr<IClassFactory> factory;
    EXPECT_EQ(CLASS_E_CLASSNOTAVAILABLE, server.GetClassObject(CLSID_StdGlobalInterfaceTable, IID_IClassFactory,
                                                        factory.PutVoid()));
    EXPECT_FALSE(factory);
    ASSERT_TRUE(SUCCEEDED(server.GetClassObject(kStandInClsid, IID_IClassFactory, factory.PutVoid())));
    ComPtr<IDispatch> shell;
    EXPECT_TRUE(SUCCEEDED(factory->CreateInstance(nullptr, IID_IDispatch, shell.PutVoid())));
    EXPECT_TRUE(shell);
}

TEST_F(StandInServerTest, StaysLoadedWhileAnyOfItsObjectsLives) {
    ASSERT_EQ(S_OK, server.CanUnloadNow());
    ComPtr<IClassFactory> factory;
    ASSERT_TRUE(SUCCEEDED(server.GetClassObject(kStandInClsid, IID_IClassFactory, factory.PutVoid())));
    EXPECT_EQ(S_FALSE, server.CanUnloadNow()) << "class object";

    ComPtr<IUnknown> shell;
    ASSERT_TRUE(SUCCEEDED(factory->CreateInstance(nullptr, IID_IUnknown, shell.PutVoid())));
    factory.Reset();
    EXPECT_EQ(S_FALSE, server.CanUnloadNow()) << "shell object";

    ComPtr<IUnknown> collection;
    ASSERT_TRUE(SUCCEEDED(CallForObject(shell.Get(), "Environment", CallKind::Method, {"user"}, collection)));
    shell.Reset();
    EXPECT_EQ(S_FALSE, server.CanUnloadNow()) << "collection";

    ComPtr<IUnknown> enumerator;
    ASSERT_TRUE(SUCCEEDED(CallForObject(collection.Get(), "_NewEnum", CallKind::PropertyGet, {}, enumerator)));
    collection.Reset();
    EXPECT_EQ(S_FALSE, server.CanUnloadNow()) << "enumerator";

    enumerator.Reset();
    EXPECT_EQ(S_OK, server.CanUnloadNow());
}

TEST_F(StandInServerTest, ALockKeepsItLoadedUntilUnlocked) {
    ComPtr<IClassFactory> factory;
    ASSERT_TRUE(SUCCEEDED(server.GetClassObject(kStandInClsid, IID_IClassFactory, factory.PutVoid())));
    ASSERT_TRUE(SUCCEEDED(factory->LockServer(TRUE)));
    factory.Reset();
    EXPECT_EQ(S_FALSE, server.CanUnloadNow());

    // Any class object of the server may take the lock back.
    ASSERT_TRUE(SUCCEEDED(server.GetClassObject(kStandInClsid, IID_IClassFactory, factory.PutVoid())));
    ASSERT_TRUE(SUCCEEDED(factory->LockServer(FALSE)));
    factory.Reset();
    EXPECT_EQ(S_OK, server.CanUnloadNow());
}

// The store, creating "WScript.Shell" the program's way, reaches the prefix's registry
// through the registered stand-in.
class StandInStoreTest : public StandInServerTest {
protected:
    void SetUp() override {
        StandInServerTest::SetUp();
        ASSERT_TRUE(SUCCEEDED(server.Register()));
    }

    SavedRegistryValue machine{HKEY_LOCAL_MACHINE, kMachinePath, kVariable};
    SavedRegistryValue user{HKEY_CURRENT_USER, L"Environment", kVariable};
    SavedRegistryValue standardUser{HKEY_LOCAL_MACHINE, kStandInSettingsKey, kStandardUserValue};
};

TEST_F(StandInStoreTest, WritesReadsCountsAndRemovesInBothScopes) {
    const struct {
        bool forUser;
        HKEY root;
        std::wstring path;
    } scopes[] = {{false, HKEY_LOCAL_MACHINE, kMachinePath}, {true, HKEY_CURRENT_USER, L"Environment"}};
    for (const auto& scope : scopes) {
        SCOPED_TRACE(scope.forUser ? "user" : "system");
        EnvironmentStore store;
        const int before = store.CountVariables(scope.forUser);
        ASSERT_TRUE(store.WriteVariable(scope.forUser, "KestruneStandInTest", "C:\\程序\\%Java_Home%\\bin"));
        const RawRegistryValue stored = ReadRawValue(scope.root, scope.path, kVariable);
        EXPECT_EQ(L"C:\\程序\\%Java_Home%\\bin", stored.AsText());
        EXPECT_EQ(static_cast<DWORD>(REG_EXPAND_SZ), stored.type);
        EXPECT_EQ("C:\\程序\\%Java_Home%\\bin", store.ReadVariable(scope.forUser, "KestruneStandInTest"));
        EXPECT_EQ(before + 1, store.CountVariables(scope.forUser));

        EXPECT_TRUE(store.RemoveVariable(scope.forUser, "KestruneStandInTest"));
        EXPECT_FALSE(ReadRawValue(scope.root, scope.path, kVariable).exists);
        EXPECT_EQ(before, store.CountVariables(scope.forUser));
    }
}

TEST_F(StandInStoreTest, PrefixSetUpAsStandardUserRefusesMachineWideWrites) {
    const DWORD one = 1;
    const BYTE* bytes = reinterpret_cast<const BYTE*>(&one);
    ASSERT_EQ(ERROR_SUCCESS, WriteRawValue(HKEY_LOCAL_MACHINE, kStandInSettingsKey, kStandardUserValue,
                                           RawRegistryValue{true, REG_DWORD, {bytes, bytes + sizeof(one)}}));
    ASSERT_EQ(ERROR_SUCCESS, WriteRawValue(HKEY_LOCAL_MACHINE, kMachinePath, kVariable,
                                           RawRegistryValue::Text(L"before")));
    EnvironmentStore store;
    EXPECT_FALSE(store.WriteVariable(false, "KestruneStandInTest", "after"));
    EXPECT_EQ(L"before", ReadRawValue(HKEY_LOCAL_MACHINE, kMachinePath, kVariable).AsText());
    EXPECT_EQ("before", store.ReadVariable(false, "KestruneStandInTest"));

    EXPECT_TRUE(store.WriteVariable(true, "KestruneStandInTest", "mine"));
    EXPECT_EQ(L"mine", ReadRawValue(HKEY_CURRENT_USER, L"Environment", kVariable).AsText());
}
