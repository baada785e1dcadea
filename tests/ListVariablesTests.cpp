#include "EnvironmentStore.h"
#include "ShellDoubleFixture.h"
#include "VariantValue.h"

#include <gmock/gmock.h>

#include <windows.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using testing::ElementsAre;

namespace {

class ListVariablesTest : public ShellDoubleTest {
protected:
    // Puts count variables V1=value1 ... into the scope.
    void Fill(const std::wstring& scope, int count) {
        for (int i = 1; i <= count; ++i) {
            backend->Set(scope, L"V" + std::to_wstring(i), L"value" + std::to_wstring(i));
        }
    }
    long NextCalls() const {
        const std::vector<std::wstring> calls = Calls();
        return std::count(calls.begin(), calls.end(), std::wstring(L"Next (1)"));
    }
    static TextList Entries(int first, int last) {
        TextList entries;
        for (int i = first; i <= last; ++i) {
            entries.push_back("V" + std::to_string(i) + "=value" + std::to_string(i));
        }
        return entries;
    }
};

class ListScopeOfSize : public ListVariablesTest, public testing::WithParamInterface<int> {};

TEST_P(ListScopeOfSize, AppendsEveryVariableWithOneMoreNextThanVariables) {
    const int n = GetParam();
    Fill(L"system", n);
    TextList entries;
    EXPECT_EQ(n, EnvironmentStore().ListVariables(false, entries));
    EXPECT_EQ(Entries(1, n), entries);
    EXPECT_EQ(n + 1, NextCalls());
}

INSTANTIATE_TEST_SUITE_P(Sizes, ListScopeOfSize, testing::Values(0, 1, 5));

TEST_F(ListVariablesTest, KeepsWhatTheListHeldAndAppendsInOrder) {
    Fill(L"system", 5);
    TextList entries = {"old1", "old2", "old3"};
    EXPECT_EQ(8, EnvironmentStore().ListVariables(false, entries));
    TextList expected = {"old1", "old2", "old3"};
    const TextList listed = Entries(1, 5);
    expected.insert(expected.end(), listed.begin(), listed.end());
    EXPECT_EQ(expected, entries);
}

TEST_F(ListVariablesTest, ListingTwiceAppendsTwice) {
    Fill(L"system", 2);
    EnvironmentStore store;
    TextList entries;
    EXPECT_EQ(2, store.ListVariables(false, entries));
    EXPECT_EQ(4, store.ListVariables(false, entries));
    EXPECT_EQ((TextList{"V1=value1", "V2=value2", "V1=value1", "V2=value2"}), entries);
}

TEST_F(ListVariablesTest, ScopeOmittedListsTheMachineWideOneAndTrueTheUsers) {
    backend->Set(L"system", L"S", L"machine");
    backend->Set(L"user", L"U", L"mine");
    EnvironmentStore store;
    TextList machine;
    EXPECT_EQ(1, store.ListVariables(machine));
    EXPECT_EQ(TextList{"S=machine"}, machine);
    TextList user;
    EXPECT_EQ(1, store.ListVariables(true, user));
    EXPECT_EQ(TextList{"U=mine"}, user);
    EXPECT_THAT(Calls(), ElementsAre(L"Environment get (system)", L"_NewEnum get ()", L"Next (1)", L"Next (1)",
                                     L"Environment get (user)", L"_NewEnum get ()", L"Next (1)", L"Next (1)"));
}

TEST_F(ListVariablesTest, FailingNextEndsTheWalkAfterItsElement) {
    Fill(L"system", 5);
    backend->ReportListingCodeAt(2, E_OUTOFMEMORY);
    TextList entries = {"old"};
    EXPECT_EQ(4, EnvironmentStore().ListVariables(false, entries));
    EXPECT_EQ((TextList{"old", "V1=value1", "V2=value2", "V3=value3"}), entries);
    EXPECT_EQ(3, NextCalls());
}

TEST_F(ListVariablesTest, ElementsBecomeTextsInTheAnsiCodePage) {
    static LONG byReference = 7;
    VariantValue referenced = VariantValue::OfType(VT_I4 | VT_BYREF);
    V_I4REF(referenced.Get()) = &byReference;
    backend->ListElements({VariantValue::FromText(L"PATH=C:\\\x5DE5\x5177"), VariantValue::FromText(L""),
                           VariantValue::FromInt(42), VariantValue::FromDouble(-2.5), referenced,
                           VariantValue::OfType(VT_EMPTY), VariantValue::OfType(VT_NULL),
                           VariantValue::FromText(L"last")});
    TextList entries;
    EXPECT_EQ(8, EnvironmentStore().ListVariables(false, entries));
    // An empty string and a value that does not convert (VT_NULL) still add a text each.
    EXPECT_EQ((TextList{"PATH=C:\\工具", "", "42", "-2.5", "7", "", "", "last"}), entries);
}

TEST_F(ListVariablesTest, NoShellObjectGivesMinusOneAndKeepsTheList) {
    backend->RefuseCreation();
    TextList entries = {"a", "b"};
    EXPECT_EQ(-1, EnvironmentStore().ListVariables(false, entries));
    EXPECT_EQ((TextList{"a", "b"}), entries);
}

TEST_F(ListVariablesTest, NoCollectionGivesTheListsSizeUnchanged) {
    Fill(L"system", 2);
    backend->FailEnvironment();
    TextList entries = {"a", "b", "c"};
    EXPECT_EQ(3, EnvironmentStore().ListVariables(false, entries));
    EXPECT_EQ((TextList{"a", "b", "c"}), entries);
}

TEST_F(ListVariablesTest, NoEnumeratorGivesTheListsSizeUnchanged) {
    Fill(L"system", 2);
    backend->FailEnumeration();
    TextList entries = {"a"};
    EXPECT_EQ(1, EnvironmentStore().ListVariables(false, entries));
    EXPECT_EQ(TextList{"a"}, entries);
    EXPECT_EQ(0, NextCalls());
}

// A window of the test that notes, for each message it is sent through the queue, how many
// times the enumerator's Next had been called by then.
class MessageWindow {
public:
    explicit MessageWindow(const CallLog& log) : log_(log) {
        WNDCLASSA windowClass = {};
        windowClass.lpfnWndProc = &MessageWindow::Procedure;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.lpszClassName = kClassName;
        RegisterClassA(&windowClass);
        window_ = CreateWindowA(kClassName, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                GetModuleHandleA(nullptr), this);
    }
    MessageWindow(const MessageWindow&) = delete;
    MessageWindow& operator=(const MessageWindow&) = delete;
    ~MessageWindow() {
        DestroyWindow(window_);
        UnregisterClassA(kClassName, GetModuleHandleA(nullptr));
    }

    HWND Handle() const { return window_; }
    // For each WM_APP handled, its wParam and the number of Next calls before it.
    const std::vector<std::pair<WPARAM, long>>& Handled() const { return handled_; }

private:
    static constexpr const char* kClassName = "KestruneListingTestWindow";

    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_NCCREATE) {
            const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lParam);
            SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
        }
        auto* self = reinterpret_cast<MessageWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA));
        if (message == WM_APP && self != nullptr) {
            const auto& calls = self->log_.Calls();
            const long nexts = std::count_if(calls.begin(), calls.end(),
                                             [](const RecordedCall& call) { return call.member == L"Next"; });
            self->handled_.emplace_back(wParam, nexts);
            return 0;
        }
        return DefWindowProcA(window, message, wParam, lParam);
    }

    const CallLog& log_;
    HWND window_ = nullptr;
    std::vector<std::pair<WPARAM, long>> handled_;
};

TEST_F(ListVariablesTest, HandlesPendingMessagesAfterTheFirstElementAndLeavesWmQuit) {
    Fill(L"system", 3);
    MessageWindow window(*log);
    ASSERT_NE(nullptr, window.Handle());
    ASSERT_TRUE(PostMessageA(window.Handle(), WM_APP, 1, 0));
    ASSERT_TRUE(PostMessageA(window.Handle(), WM_APP, 2, 0));
    ASSERT_TRUE(PostThreadMessageA(GetCurrentThreadId(), WM_QUIT, 9, 0));
    ASSERT_TRUE(PostMessageA(window.Handle(), WM_APP, 3, 0));

    TextList entries;
    EXPECT_EQ(3, EnvironmentStore().ListVariables(false, entries));

    // Both messages ahead of WM_QUIT ran right after the first Next, during the listing;
    // the one behind WM_QUIT waits with it.
    EXPECT_EQ((std::vector<std::pair<WPARAM, long>>{{1, 1}, {2, 1}}), window.Handled());
    MSG message;
    ASSERT_TRUE(PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(static_cast<UINT>(WM_QUIT), message.message);
    EXPECT_EQ(9u, message.wParam);
    ASSERT_TRUE(PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(static_cast<UINT>(WM_APP), message.message);
    EXPECT_EQ(3u, message.wParam);
}

TEST_F(ListVariablesTest, HandlesPendingMessagesOfAnEmptyScopeOnce) {
    MessageWindow window(*log);
    ASSERT_NE(nullptr, window.Handle());
    ASSERT_TRUE(PostMessageA(window.Handle(), WM_APP, 1, 0));
    TextList entries = {"kept"};
    EXPECT_EQ(1, EnvironmentStore().ListVariables(false, entries));
    EXPECT_EQ((std::vector<std::pair<WPARAM, long>>{{1, 1}}), window.Handled());
}

// Messages posted while Next runs: each is handled after that Next and before the one
// after it; one posted during the last Next is handled before the listing returns.
class MessagePostedDuringNext : public ListVariablesTest, public testing::WithParamInterface<int> {};

TEST_P(MessagePostedDuringNext, IsHandledBeforeTheFollowingNext) {
    const int during = GetParam();
    Fill(L"system", 3);  // four Nexts, the last one reporting the end
    MessageWindow window(*log);
    ASSERT_NE(nullptr, window.Handle());
    backend->DuringNext([&](int call) {
        if (call == during) PostMessageA(window.Handle(), WM_APP, call, 0);
    });
    TextList entries;
    EXPECT_EQ(3, EnvironmentStore().ListVariables(false, entries));
    EXPECT_EQ((std::vector<std::pair<WPARAM, long>>{{during, during}}), window.Handled());
}

INSTANTIATE_TEST_SUITE_P(Nexts, MessagePostedDuringNext, testing::Values(1, 2, 4));

// An enumerator that hands out an element together with S_FALSE says that it was the last
// one: the element is listed, that Next's messages are handled, and Next is not called again.
class ElementWithSFalse : public ListVariablesTest, public testing::WithParamInterface<int> {};

TEST_P(ElementWithSFalse, EndsTheWalkWithThatElement) {
    const int position = GetParam();
    Fill(L"system", 5);
    backend->ReportListingCodeAt(position, S_FALSE);
    MessageWindow window(*log);
    ASSERT_NE(nullptr, window.Handle());
    backend->DuringNext([&](int call) { PostMessageA(window.Handle(), WM_APP, call, 0); });
    TextList entries = {"old"};
    const int listed = position + 1;
    EXPECT_EQ(1 + listed, EnvironmentStore().ListVariables(false, entries));
    TextList expected = {"old"};
    const TextList walked = Entries(1, listed);
    expected.insert(expected.end(), walked.begin(), walked.end());
    EXPECT_EQ(expected, entries);
    EXPECT_EQ(listed, NextCalls());
    ASSERT_EQ(static_cast<size_t>(listed), window.Handled().size());
    EXPECT_EQ(std::make_pair(static_cast<WPARAM>(listed), static_cast<long>(listed)), window.Handled().back());
}

// The last of the five elements, as an enumerator commonly ends, and one in the middle.
INSTANTIATE_TEST_SUITE_P(Positions, ElementWithSFalse, testing::Values(4, 1));

// The pre-translation the store was made with sees every message the listing handles before
// it is translated and dispatched; a message it handles goes no further. A copy of the store
// does the same.
TEST_F(ListVariablesTest, GivesEachMessageToThePreTranslationFirst) {
    Fill(L"system", 1);
    std::vector<WPARAM> seen;
    EnvironmentStore original([&seen](const MSG& message) {
        if (message.message != WM_APP) return false;
        seen.push_back(message.wParam);
        return message.wParam == 2;
    });
    const std::unique_ptr<EnvironmentStore> copy = original.Copy();
    for (EnvironmentStore* store : {&original, copy.get()}) {
        seen.clear();
        log->Clear();
        MessageWindow window(*log);
        ASSERT_NE(nullptr, window.Handle());
        for (WPARAM id : {1, 2, 3}) ASSERT_TRUE(PostMessageA(window.Handle(), WM_APP, id, 0));
        TextList entries;
        EXPECT_EQ(1, store->ListVariables(false, entries));
        EXPECT_EQ((std::vector<WPARAM>{1, 2, 3}), seen);
        EXPECT_EQ((std::vector<std::pair<WPARAM, long>>{{1, 1}, {3, 1}}), window.Handled());
    }
}

}  // namespace
