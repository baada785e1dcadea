// The Automation call contract: how a member is found and invoked by name, how arguments
// go and results come back, and what a failed call yields.
#include "AutomationCall.h"
#include "ShellDoubleFixture.h"
#include "ShellScope.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

class AutomationCall : public ShellDoubleTest {
protected:
    void SetUp() override {
        ShellDoubleTest::SetUp();
        backend->Set(L"system", L"A", L"1");
        backend->Set(L"system", L"B", L"2");
        ASSERT_TRUE(OpenShellScope(false, scope));
        ASSERT_TRUE(scope.collection);
        log->Clear();
    }

    ShellScope scope;
};

TEST_F(AutomationCall, EnvironmentCalledAsAMethodReachesThePropertyGetter) {
    ShellScope user;
    ASSERT_TRUE(OpenShellScope(true, user));
    EXPECT_TRUE(user.collection);
    ASSERT_EQ(1u, log->Calls().size());
    const RecordedCall& call = log->Calls()[0];
    EXPECT_EQ(L"Environment", call.member);
    EXPECT_EQ(DISPATCH_PROPERTYGET, call.flags);
    EXPECT_THAT(call.argTypes, ElementsAre(VT_BSTR));
    EXPECT_THAT(call.args, ElementsAre(L"user"));
}

TEST_F(AutomationCall, PropertyWriteSendsTheValueAsTheNamedArgumentAndTheIndexPositional) {
    ASSERT_TRUE(SUCCEEDED(PutProperty(scope.collection.Get(), "Item", {"Path"}, "C:\\bin;")));
    ASSERT_EQ(1u, log->Calls().size());
    const RecordedCall& call = log->Calls()[0];
    EXPECT_EQ(DISPATCH_PROPERTYPUT, call.flags);
    EXPECT_THAT(call.argTypes, ElementsAre(VT_BSTR));
    EXPECT_THAT(call.args, ElementsAre(L"Path"));
    EXPECT_TRUE(call.assigned);
    EXPECT_EQ(VT_BSTR, call.assignedType);
    EXPECT_EQ(L"C:\\bin;", call.assignedText);
    EXPECT_EQ(L"C:\\bin;", backend->Get(L"system", L"Path"));
}

TEST_F(AutomationCall, CallsInTheUsersDefaultLocale) {
    double count = 0;
    CallForNumber(scope.collection.Get(), "length", CallKind::PropertyGet, {}, count);
    ASSERT_EQ(1u, log->Calls().size());
    EXPECT_EQ(GetUserDefaultLCID(), log->Calls()[0].locale);
}

// The kind of call picks the first declaration that fits; when none fits, nothing is invoked.
struct KindCase {
    const char* member;
    CallKind kind;
    WORD invokedAs;  // 0: not invoked
    HRESULT result;
};

void PrintTo(const KindCase& c, std::ostream* os) { *os << c.member << " as kind " << static_cast<int>(c.kind); }

class AutomationCallKind : public AutomationCall, public testing::WithParamInterface<KindCase> {};

TEST_P(AutomationCallKind, ResolvesFromTheTypeInformation) {
    const KindCase& c = GetParam();
    Bstr text;
    const HRESULT hr = c.kind == CallKind::PropertyPut
                           ? PutProperty(scope.collection.Get(), c.member, {}, "A")
                           : CallForText(scope.collection.Get(), c.member, c.kind, {"A"}, text);
    EXPECT_EQ(c.result, hr);
    if (c.invokedAs == 0) {
        EXPECT_TRUE(log->Calls().empty());
    } else {
        ASSERT_EQ(1u, log->Calls().size());
        EXPECT_EQ(c.invokedAs, log->Calls()[0].flags);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, AutomationCallKind,
    testing::Values(KindCase{"Item", CallKind::PropertyGet, DISPATCH_PROPERTYGET, S_OK},
                    KindCase{"Item", CallKind::Method, DISPATCH_PROPERTYGET, S_OK},
                    KindCase{"item", CallKind::Method, DISPATCH_PROPERTYGET, S_OK},
                    KindCase{"Remove", CallKind::Method, DISPATCH_METHOD, S_OK},
                    KindCase{"Remove", CallKind::PropertyGet, DISPATCH_METHOD, S_OK},
                    KindCase{"length", CallKind::PropertyPut, 0, DISP_E_MEMBERNOTFOUND},
                    KindCase{"PutRefOnly", CallKind::PropertyPut, DISPATCH_PROPERTYPUTREF, S_OK},
                    // A method takes the value as its last positional argument; the double
                    // refuses a named one, as a method must.
                    KindCase{"Remove", CallKind::PropertyPut, DISPATCH_METHOD, S_OK},
                    KindCase{"Nonexistent", CallKind::Method, 0, DISP_E_UNKNOWNNAME}));

TEST_F(AutomationCall, ResultsConvertToTheAskedType) {
    double number = 0;
    EXPECT_EQ(S_OK, CallForNumber(scope.collection.Get(), "length", CallKind::PropertyGet, {}, number));
    EXPECT_EQ(2.0, number);
    Bstr text;
    EXPECT_EQ(S_OK, CallForText(scope.collection.Get(), "length", CallKind::PropertyGet, {}, text));
    EXPECT_STREQ(L"2", text.Get());
    // "Remove" yields nothing, which reads as the number 0.
    number = 5;
    EXPECT_EQ(S_OK, CallForNumber(scope.collection.Get(), "Remove", CallKind::Method, {"A"}, number));
    EXPECT_EQ(0.0, number);
}

TEST_F(AutomationCall, ByReferenceResultIsResolvedFirst) {
    static LONG referenced = 42;
    VariantValue length = VariantValue::OfType(VT_BYREF | VT_I4);
    V_I4REF(length.Get()) = &referenced;
    backend->ReportLength(length);
    double number = 0;
    EXPECT_EQ(S_OK, CallForNumber(scope.collection.Get(), "length", CallKind::PropertyGet, {}, number));
    EXPECT_EQ(42.0, number);
}

TEST_F(AutomationCall, ResultThatDoesNotConvertFailsTheCall) {
    ComPtr<IUnknown> object;
    EXPECT_TRUE(FAILED(CallForObject(scope.collection.Get(), "Item", CallKind::PropertyGet, {"A"}, object)));
    EXPECT_FALSE(object);
    backend->ReportLength(VariantValue::FromText(L"many"));
    double number = 7;
    EXPECT_TRUE(FAILED(CallForNumber(scope.collection.Get(), "length", CallKind::PropertyGet, {}, number)));
    EXPECT_EQ(0.0, number);
}

TEST_F(AutomationCall, FailedCallYieldsTheEmptyValue) {
    backend->FailRead(L"system", L"A", E_OUTOFMEMORY);
    Bstr text(L"stale");
    EXPECT_EQ(E_OUTOFMEMORY, CallForText(scope.collection.Get(), "Item", CallKind::PropertyGet, {"A"}, text));
    EXPECT_EQ(nullptr, text.Get());
    ComPtr<IUnknown> object;
    EXPECT_TRUE(FAILED(CallForObject(scope.collection.Get(), "Item", CallKind::PropertyGet, {"A"}, object)));
    EXPECT_FALSE(object);
}

TEST_F(AutomationCall, CallOnAnEmptyReferenceFailsAtOnce) {
    Bstr text;
    EXPECT_TRUE(FAILED(CallForText(nullptr, "Item", CallKind::PropertyGet, {"A"}, text)));
    EXPECT_TRUE(FAILED(PutProperty(nullptr, "Item", {"A"}, "1")));
    double number = 3;
    EXPECT_TRUE(FAILED(CallForNumber(nullptr, "length", CallKind::PropertyGet, {}, number)));
    EXPECT_EQ(0.0, number);
}

TEST_F(AutomationCall, ObjectWithoutIDispatchFailsTheCall) {
    ComPtr<IUnknown> enumerator;
    ASSERT_EQ(S_OK, CallForObject(scope.collection.Get(), "_NewEnum", CallKind::PropertyGet, {}, enumerator));
    ASSERT_TRUE(enumerator);
    double number = 0;
    EXPECT_EQ(E_NOINTERFACE, CallForNumber(enumerator.Get(), "length", CallKind::PropertyGet, {}, number));
}

TEST_F(AutomationCall, RefusedWriteFailsWithTheObjectsCode) {
    backend->RefuseWrites(L"system");
    EXPECT_EQ(E_ACCESSDENIED, PutProperty(scope.collection.Get(), "Item", {"A"}, "9"));
    EXPECT_EQ(L"1", backend->Get(L"system", L"A"));
}
