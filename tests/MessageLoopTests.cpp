// The program's message loop against a stand-in for GetMessage that answers from a script.
#include "MessageLoop.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

struct Answer {
    BOOL result;  // 1: a message, 0: WM_QUIT, -1: failure
    WPARAM wParam;
};

// A failure writes nothing into the MSG, as GetMessage's own does not, so what the last
// message left there stays. A loop that asks past the end of the script is given WM_QUIT with
// kPastTheScript: whatever the loop does with the answers, it ends, and the case fails on the
// exit code and the count of calls instead of spinning until the test run's time limit.
struct ScriptedMessages {
    static constexpr WPARAM kPastTheScript = 0x5C41;
    static inline std::vector<Answer> answers;
    static inline size_t calls = 0;

    static BOOL WINAPI Get(LPMSG message, HWND, UINT, UINT) {
        if (calls++ >= answers.size()) {
            *message = {};
            message->message = WM_QUIT;
            message->wParam = kPastTheScript;
            return 0;
        }
        const Answer answer = answers[calls - 1];
        if (answer.result == -1) return -1;
        *message = {};
        message->message = answer.result == 0 ? WM_QUIT : WM_NULL;
        message->wParam = answer.wParam;
        return answer.result;
    }
};

struct LoopCase {
    const char* name;
    std::vector<Answer> answers;
    int exitCode;
    int preTranslated;
};

void PrintTo(const LoopCase& c, std::ostream* os) { *os << c.name; }

class MessageLoopTest : public testing::TestWithParam<LoopCase> {};

TEST_P(MessageLoopTest, EndsWithADefinedExitCode) {
    const LoopCase& c = GetParam();
    ScriptedMessages::answers = c.answers;
    ScriptedMessages::calls = 0;
    int seen = 0;

    const int exitCode = RunMessageLoop([&seen](const MSG&) { return ++seen, false; }, ScriptedMessages::Get);

    EXPECT_EQ(c.exitCode, exitCode) << (exitCode == static_cast<int>(ScriptedMessages::kPastTheScript)
                                            ? "the quit given past the end of the script"
                                            : "");
    EXPECT_EQ(c.preTranslated, seen) << "only messages are looked at, neither the quit nor a failure";
    EXPECT_EQ(c.answers.size(), ScriptedMessages::calls) << "the loop asked for messages after it should have ended";
}

INSTANTIATE_TEST_SUITE_P(
    Answers, MessageLoopTest,
    testing::Values(LoopCase{"QuitGivesItsCode", {{1, 77}, {1, 78}, {0, 5}}, 5, 2},
                    LoopCase{"QuitWithZero", {{0, 0}}, 0, 0},
                    // The MSG still holds the last message's wParam, which must not become the code.
                    LoopCase{"FailureAfterAMessage", {{1, 77}, {-1, 0}}, kMessageLoopFailed, 1},
                    LoopCase{"FailureAtOnce", {{-1, 0}}, kMessageLoopFailed, 0}),
    [](const testing::TestParamInfo<LoopCase>& info) { return std::string(info.param.name); });

// Counts the WM_NULL messages dispatched to a window of this thread.
struct DispatchCounter {
    static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_NULL) ++dispatched;
        return DefWindowProcA(window, message, wParam, lParam);
    }
    static inline int dispatched = 0;
};

TEST(MessageLoop, AMessageThePreTranslationHandledIsNotDispatched) {
    using Counter = DispatchCounter;
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = Counter::Proc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "KestruneMessageLoopTest";
    ASSERT_NE(0, RegisterClassA(&windowClass));
    const HWND window = CreateWindowExA(0, windowClass.lpszClassName, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                        windowClass.hInstance, nullptr);
    ASSERT_NE(nullptr, window);

    for (const bool handled : {false, true}) {
        SCOPED_TRACE(handled ? "handled" : "left");
        Counter::dispatched = 0;
        ASSERT_TRUE(PostMessageA(window, WM_NULL, 0, 0));
        PostQuitMessage(3);
        EXPECT_EQ(3, RunMessageLoop([handled](const MSG&) { return handled; }));
        EXPECT_EQ(handled ? 0 : 1, Counter::dispatched);
    }
    DestroyWindow(window);
    UnregisterClassA(windowClass.lpszClassName, windowClass.hInstance);
}

}  // namespace
