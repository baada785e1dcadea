// The shell double itself: that the store really reaches it, that it declares and checks
// its members as a type-library-based object does, and that its knobs do what they say.
#include "ShellDoubleFixture.h"

#include "Bstr.h"
#include "ComPtr.h"
#include "Variant.h"

#include <gmock/gmock.h>

#include <oaidl.h>

using testing::ElementsAre;

namespace {

// Creates the object the way a client of "WScript.Shell" does: it resolves the ProgID, creates the
// object for IUnknown, then asks for IDispatch. The chain stops at the first failing step, and
// failure receives that step's HRESULT, or the last success. dispatch is only filled by the final
// step, so an earlier failure returns it empty.
ComPtr<IDispatch> CreateShell(HRESULT* failure = nullptr) {
    ComPtr<IDispatch> dispatch;
    CLSID clsid;
    HRESULT hr = CLSIDFromProgID(L"WScript.Shell", &clsid);
    ComPtr<IUnknown> unknown;
    if (SUCCEEDED(hr)) hr = CoCreateInstance(clsid, nullptr, CLSCTX_ALL, IID_IUnknown, unknown.PutVoid());
    if (SUCCEEDED(hr)) hr = unknown.As(dispatch);
    if (failure != nullptr) *failure = hr;
    return dispatch;
}

// The HRESULT is ignored. An unknown name leaves the id at DISPID_UNKNOWN, and that id is what
// Invoke then receives.
DISPID IdOf(IDispatch* object, const wchar_t* name) {
    LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
    DISPID id = DISPID_UNKNOWN;
    object->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id);
    return id;
}

// Invokes the member with BSTR arguments, first to last; with a value, as a property write.
HRESULT InvokeRaw(IDispatch* object, const wchar_t* member, WORD flags, std::vector<std::wstring> args,
                  VARIANT* result, const wchar_t* value = nullptr) {
    // IDispatch::Invoke takes its arguments last first, with a property-put value at index 0 named
    // DISPID_PROPERTYPUT. So the value goes in first and the args follow in reverse: args {"A"}
    // with value "1" give argv ["1", "A"] and one named argument.
    std::vector<Bstr> strings;
    if (value != nullptr) strings.emplace_back(value);
    for (auto arg = args.rbegin(); arg != args.rend(); ++arg) strings.emplace_back(arg->c_str());
    // The VARIANTs only borrow the BSTRs that strings owns, and strings outlives the Invoke call.
    // The VARIANTs are never cleared, so ownership stays with strings.
    std::vector<VARIANT> argv(strings.size());
    for (size_t i = 0; i < strings.size(); ++i) {
        V_VT(&argv[i]) = VT_BSTR;
        V_BSTR(&argv[i]) = strings[i].Get();
    }
    DISPID put = DISPID_PROPERTYPUT;
    // Without a value there are no named arguments, which is what a plain get or method call
    // expects.
    DISPPARAMS params = {argv.empty() ? nullptr : argv.data(), value != nullptr ? &put : nullptr,
                         static_cast<UINT>(argv.size()), value != nullptr ? 1u : 0u};
    return object->Invoke(IdOf(object, member), IID_NULL, LOCALE_USER_DEFAULT, flags, &params, result, nullptr,
                          nullptr);
}

ComPtr<IDispatch> Collection(IDispatch* shell, const wchar_t* scope) {
    Variant result;
    ComPtr<IDispatch> collection;
    // Anything other than a successful get that returns VT_DISPATCH leaves collection empty.
    if (SUCCEEDED(InvokeRaw(shell, L"Environment", DISPATCH_PROPERTYGET, {scope}, result.Put())) &&
        result.Type() == VT_DISPATCH) {
        // Adopt together with the AddRef below gives collection a reference of its own, separate
        // from the one that result holds.
        collection = ComPtr<IDispatch>::Adopt(V_DISPATCH(result.Get()));
        V_DISPATCH(result.Get())->AddRef();
    }
    return collection;
}

ComPtr<IEnumVARIANT> Enumerator(IDispatch* collection) {
    Variant result;
    ComPtr<IEnumVARIANT> enumerator;
    if (SUCCEEDED(InvokeRaw(collection, L"_NewEnum", DISPATCH_PROPERTYGET, {}, result.Put())) &&
        result.Type() == VT_UNKNOWN) {
        // The QueryInterface result is not checked; if the call fails, enumerator stays empty.
        V_UNKNOWN(result.Get())->QueryInterface(IID_IEnumVARIANT, enumerator.PutVoid());
    }
    return enumerator;
}

// Describes one declared member as the type information reports it: its name, its invoke kind, the
// count of all parameters, the count of optional ones, and its member id.
struct DeclaredMember {
    std::wstring name;
    INVOKEKIND kind;
    SHORT params;
    SHORT optional;
    MEMBERID id;
};

std::vector<DeclaredMember> Declarations(IDispatch* object) {
    std::vector<DeclaredMember> members;
    UINT count = 0;
    // An object that does not report exactly one type info yields an empty list, which then fails
    // the matchers in the tests.
    if (FAILED(object->GetTypeInfoCount(&count)) || count != 1) return members;
    ComPtr<ITypeInfo> info;
    if (FAILED(object->GetTypeInfo(0, LOCALE_USER_DEFAULT, info.Put()))) return members;
    TYPEATTR* attr = nullptr;
    if (FAILED(info->GetTypeAttr(&attr))) return members;
    // Only functions are walked. A property with both a get and a put therefore appears as two
    // entries with the same name and id, as Item does below.
    for (UINT i = 0; i < attr->cFuncs; ++i) {
        FUNCDESC* func = nullptr;
        // A function whose description cannot be fetched is skipped rather than reported.
        if (FAILED(info->GetFuncDesc(i, &func))) continue;
        Bstr name;
        info->GetDocumentation(func->memid, name.Put(), nullptr, nullptr, nullptr);
        members.push_back({std::wstring(name.Get(), name.Length()), func->invkind, func->cParams,
                           func->cParamsOpt, func->memid});
        // Each FUNCDESC, and after the loop the TYPEATTR, is handed back to the type info that
        // gave it out.
        info->ReleaseFuncDesc(func);
    }
    info->ReleaseTypeAttr(attr);
    return members;
}

// Matchers such as Contains and IsSupersetOf compare members with this operator, so every field
// must match.
bool operator==(const DeclaredMember& a, const DeclaredMember& b) {
    return a.name == b.name && a.kind == b.kind && a.params == b.params && a.optional == b.optional &&
           a.id == b.id;
}

// Narrows each wide character so that gtest can print the name when a matcher fails.
void PrintTo(const DeclaredMember& m, std::ostream* os) {
    *os << std::string(m.name.begin(), m.name.end()) << " kind " << m.kind << " params " << m.params
        << " optional " << m.optional << " id " << m.id;
}

}  // namespace

using ShellDouble = ShellDoubleTest;

// The backend is filled after creation and the value is still seen. "PATH" finds the value stored
// as "Path". The log holds exactly the two property reads: neither creation nor name lookups
// appear in it.
TEST_F(ShellDouble, IsWhatTheStoresWayOfCreatingReaches) {
    const ComPtr<IDispatch> shell = CreateShell();
    ASSERT_TRUE(shell);
    backend->Set(L"system", L"Path", L"C:\\Windows");
    const ComPtr<IDispatch> collection = Collection(shell.Get(), L"system");
    ASSERT_TRUE(collection);
    Variant value;
    ASSERT_TRUE(SUCCEEDED(InvokeRaw(collection.Get(), L"Item", DISPATCH_PROPERTYGET, {L"PATH"}, value.Put())));
    ASSERT_EQ(VT_BSTR, value.Type());
    EXPECT_STREQ(L"C:\\Windows", V_BSTR(value.Get()));
    EXPECT_THAT(Calls(), ElementsAre(L"Environment get (system)", L"Item get (PATH)"));
}

// RefuseCreation makes CoCreateInstance itself fail with the given code. CreateShell passes that
// code out and returns an empty pointer.
TEST_F(ShellDouble, RefusedCreationFailsCoCreateInstance) {
    backend->RefuseCreation(E_ACCESSDENIED);
    HRESULT hr = S_OK;
    EXPECT_FALSE(CreateShell(&hr));
    EXPECT_EQ(E_ACCESSDENIED, hr);
}

TEST_F(ShellDouble, DeclaresItsMembersAsATypeLibraryDoes) {
    const ComPtr<IDispatch> shell = CreateShell();
    ASSERT_TRUE(shell);
    // Environment is expected as a property get with one parameter, that parameter optional, at id
    // 200.
    EXPECT_THAT(Declarations(shell.Get()),
                testing::Contains(DeclaredMember{L"Environment", INVOKE_PROPERTYGET, 1, 1, 200}));
    const ComPtr<IDispatch> collection = Collection(shell.Get(), L"user");
    ASSERT_TRUE(collection);
    // IsSupersetOf allows the collection to declare more members than these. Item appears once per
    // invoke kind, both at DISPID_VALUE, and its put takes two parameters: the key and the new
    // value.
    EXPECT_THAT(Declarations(collection.Get()),
                testing::IsSupersetOf({DeclaredMember{L"Item", INVOKE_PROPERTYGET, 1, 0, DISPID_VALUE},
                                       DeclaredMember{L"Item", INVOKE_PROPERTYPUT, 2, 0, DISPID_VALUE},
                                       DeclaredMember{L"length", INVOKE_PROPERTYGET, 0, 0, 2},
                                       DeclaredMember{L"_NewEnum", INVOKE_PROPERTYGET, 0, 0, DISPID_NEWENUM},
                                       DeclaredMember{L"Remove", INVOKE_FUNC, 1, 0, 1001},
                                       DeclaredMember{L"PutRefOnly", INVOKE_PROPERTYPUTREF, 1, 0, 1002}}));
}

// Describes one Invoke to try: the member, the invoke flags, the positional arguments, an optional
// property-put value, and the HRESULT the double must answer.
struct KindCase {
    const wchar_t* member;
    WORD flags;
    std::vector<std::wstring> args;
    const wchar_t* value;
    HRESULT expected;
};

// Prints the member and the flags so that a failing case names itself.
void PrintTo(const KindCase& c, std::ostream* os) { *os << testing::PrintToString(std::wstring(c.member)) << " flags " << c.flags; }

class ShellDoubleKinds : public ShellDoubleTest, public testing::WithParamInterface<KindCase> {};

TEST_P(ShellDoubleKinds, AcceptsOnlyCallsThatFitADeclaration) {
    const KindCase& c = GetParam();
    const ComPtr<IDispatch> shell = CreateShell();
    ASSERT_TRUE(shell);
    const ComPtr<IDispatch> collection = Collection(shell.Get(), L"system");
    ASSERT_TRUE(collection);
    // Environment is called on the shell; every other member is called on the system collection.
    IDispatch* target = std::wstring(c.member) == L"Environment" ? shell.Get() : collection.Get();
    Variant result;
    EXPECT_EQ(c.expected, InvokeRaw(target, c.member, c.flags, c.args, result.Put(), c.value));
}

// A kind that the member does not declare gives DISP_E_MEMBERNOTFOUND, even when a value is
// passed. METHOD|PROPERTYGET is accepted as the get. Environment's argument may be left out but
// not doubled, and a scope the double does not accept gives E_INVALIDARG. Passing Item's new value
// positionally instead of as the named put value gives DISP_E_PARAMNOTOPTIONAL.
INSTANTIATE_TEST_SUITE_P(
    Calls, ShellDoubleKinds,
    testing::Values(KindCase{L"Environment", DISPATCH_METHOD, {L"system"}, nullptr, DISP_E_MEMBERNOTFOUND},
                    KindCase{L"Environment", DISPATCH_METHOD | DISPATCH_PROPERTYGET, {L"user"}, nullptr, S_OK},
                    KindCase{L"Environment", DISPATCH_PROPERTYGET, {}, nullptr, S_OK},
                    KindCase{L"Environment", DISPATCH_PROPERTYGET, {L"a", L"b"}, nullptr, DISP_E_BADPARAMCOUNT},
                    KindCase{L"Environment", DISPATCH_PROPERTYGET, {L"volatile"}, nullptr, E_INVALIDARG},
                    KindCase{L"Item", DISPATCH_METHOD, {L"A"}, L"1", DISP_E_MEMBERNOTFOUND},
                    KindCase{L"Item", DISPATCH_PROPERTYPUT, {L"A"}, L"1", S_OK},
                    KindCase{L"Item", DISPATCH_PROPERTYPUT, {L"A", L"1"}, nullptr, DISP_E_PARAMNOTOPTIONAL},
                    KindCase{L"Item", DISPATCH_PROPERTYGET, {}, nullptr, DISP_E_BADPARAMCOUNT},
                    KindCase{L"Remove", DISPATCH_PROPERTYGET, {L"A"}, nullptr, DISP_E_MEMBERNOTFOUND},
                    KindCase{L"length", DISPATCH_METHOD, {}, nullptr, DISP_E_MEMBERNOTFOUND},
                    KindCase{L"_NewEnum", DISPATCH_PROPERTYGET, {}, nullptr, S_OK},
                    KindCase{L"PutRefOnly", DISPATCH_PROPERTYPUTREF, {}, L"x", S_OK},
                    KindCase{L"PutRefOnly", DISPATCH_PROPERTYPUT, {}, L"x", DISP_E_MEMBERNOTFOUND}));

// SpecialFolders is not among the declared names, so the name lookup itself fails.
TEST_F(ShellDouble, UnknownNameIsNotFound) {
    const ComPtr<IDispatch> shell = CreateShell();
    ASSERT_TRUE(shell);
    LPOLESTR names[] = {const_cast<LPOLESTR>(L"SpecialFolders")};
    DISPID id = 0;
    EXPECT_EQ(DISP_E_UNKNOWNNAME, shell->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id));
}

// Elements arrive as "name=value" strings, and an empty value gives "B=". The loop fetches one
// element at a time and stops at the first result other than S_OK, which must be S_FALSE.
TEST_F(ShellDouble, EnumeratesNameValueStringsThenReportsTheEnd) {
    backend->Set(L"user", L"A", L"1");
    backend->Set(L"user", L"B", L"");
    const ComPtr<IDispatch> shell = CreateShell();
    ASSERT_TRUE(shell);
    const ComPtr<IDispatch> collection = Collection(shell.Get(), L"user");
    ASSERT_TRUE(collection);
    const ComPtr<IEnumVARIANT> enumerator = Enumerator(collection.Get());
    ASSERT_TRUE(enumerator);
    std::vector<std::wstring> texts;
    for (;;) {
        Variant element;
        ULONG fetched = 0;
        const HRESULT hr = enumerator->Next(1, element.Put(), &fetched);
        if (fetched == 1) texts.emplace_back(V_BSTR(element.Get()));
        if (hr != S_OK) {
            EXPECT_EQ(S_FALSE, hr);
            break;
        }
    }
    EXPECT_THAT(texts, ElementsAre(L"A=1", L"B="));
    // There are three Next calls: one for each variable and one that reports the end.
    EXPECT_THAT(Calls(), ElementsAre(L"Environment get (user)", L"_NewEnum get ()", L"Next (1)", L"Next (1)",
                                     L"Next (1)"));
}

TEST_F(ShellDouble, EnumeratorHandsOutTheFailingElementAndItsFailure) {
    std::vector<VariantValue> elements = {VariantValue::FromText(L"A=1"), VariantValue::FromInt(7),
                                          VariantValue::FromText(L""), VariantValue::OfType(VT_NULL)};
    // The enumerator hands out these values in order. The fetch at index 1, which is the second
    // element, the integer 7, returns E_OUTOFMEMORY.
    backend->ListElements(elements);
    backend->ReportListingCodeAt(1, E_OUTOFMEMORY);
    const ComPtr<IDispatch> shell = CreateShell();
    ASSERT_TRUE(shell);
    const ComPtr<IDispatch> collection = Collection(shell.Get(), L"system");
    ASSERT_TRUE(collection);
    const ComPtr<IEnumVARIANT> enumerator = Enumerator(collection.Get());
    ASSERT_TRUE(enumerator);

    Variant element;
    ULONG fetched = 0;
    EXPECT_EQ(S_OK, enumerator->Next(1, element.Put(), &fetched));
    EXPECT_EQ(1u, fetched);
    // The failing fetch still counts one element and fills it, so the element reaches the caller
    // together with the error.
    EXPECT_EQ(E_OUTOFMEMORY, enumerator->Next(1, element.Put(), &fetched));
    EXPECT_EQ(1u, fetched);
    EXPECT_EQ(VT_I4, element.Type());
    EXPECT_EQ(S_OK, enumerator->Next(1, element.Put(), &fetched));
    EXPECT_EQ(VT_BSTR, element.Type());
    EXPECT_EQ(0u, SysStringLen(V_BSTR(element.Get())));
    EXPECT_EQ(S_OK, enumerator->Next(1, element.Put(), &fetched));
    // The last element is one that no conversion turns into a string.
    Variant text;
    EXPECT_TRUE(FAILED(VariantChangeType(text.Put(), element.Get(), 0, VT_BSTR)));
    // After the four elements, the end is reported as S_FALSE with nothing fetched.
    EXPECT_EQ(S_FALSE, enumerator->Next(1, element.Put(), &fetched));
    EXPECT_EQ(0u, fetched);
}

TEST_F(ShellDouble, LengthAndRemoveGoToTheBackend) {
    backend->Set(L"system", L"A", L"1");
    backend->Set(L"system", L"B", L"2");
    const ComPtr<IDispatch> shell = CreateShell();
    ASSERT_TRUE(shell);
    // The scope is given as "System" and still reaches the values stored under "system".
    const ComPtr<IDispatch> collection = Collection(shell.Get(), L"System");
    ASSERT_TRUE(collection);
    Variant length;
    ASSERT_EQ(S_OK, InvokeRaw(collection.Get(), L"length", DISPATCH_PROPERTYGET, {}, length.Put()));
    EXPECT_EQ(VT_I4, length.Type());
    EXPECT_EQ(2, V_I4(length.Get()));
    Variant removed;
    // Remove with "a" deletes "A", so names match without regard to case. The second Remove finds
    // nothing and fails.
    EXPECT_EQ(S_OK, InvokeRaw(collection.Get(), L"Remove", DISPATCH_METHOD, {L"a"}, removed.Put()));
    EXPECT_FALSE(backend->Has(L"system", L"A"));
    EXPECT_TRUE(FAILED(InvokeRaw(collection.Get(), L"Remove", DISPATCH_METHOD, {L"a"}, removed.Put())));
}
