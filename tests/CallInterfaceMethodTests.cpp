#include "CallInterfaceMethod.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <utility>
#include <vector>

namespace {

template <std::size_t>
using Word = std::uint32_t;

// An object laid out like a COM interface whose method k takes k + 1 words (the object
// and k arguments) as a stdcall method, records them and returns 1000 + k. A call with the
// wrong number of words would read the wrong arguments or unbalance the stack.
struct Recorder {
    const void* const* table;
    std::vector<std::uint32_t> words;
    int calls = 0;
};

template <class Sequence>
struct RecordingMethod;

template <std::size_t... I>
struct RecordingMethod<std::index_sequence<I...>> {
    static std::int32_t __stdcall Call(Recorder* self, Word<I>... arguments) {
        self->words = {static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(self)), arguments...};
        ++self->calls;
        return 1000 + static_cast<std::int32_t>(sizeof...(I));
    }
};

template <std::size_t... K>
constexpr std::array<const void*, sizeof...(K)> MakeTable(std::index_sequence<K...>) {
    return {reinterpret_cast<const void*>(&RecordingMethod<std::make_index_sequence<K>>::Call)...};
}

const std::array<const void*, 11> kRecorderTable = MakeTable(std::make_index_sequence<11>{});

// Method 0 fails with the HRESULT its argument names, to show negative results come back.
std::int32_t __stdcall Fail(void*, std::uint32_t code) { return static_cast<std::int32_t>(code); }
const void* const kFailingTable[] = {reinterpret_cast<const void*>(&Fail)};

}  // namespace

struct WordsCase {
    const char* name;
    std::array<CallWord, 10> arguments;
    std::vector<std::uint32_t> expected;  // after the interface word 7
};

void PrintTo(const WordsCase& c, std::ostream* os) { *os << c.name; }

class CallWordsTest : public testing::TestWithParam<WordsCase> {};

TEST_P(CallWordsTest, StopAtTheFirstOmittedArgument) {
    const WordsCase& c = GetParam();
    const CallWords list = CollectCallWords(7, c.arguments);
    std::vector<std::uint32_t> expected = {7};
    expected.insert(expected.end(), c.expected.begin(), c.expected.end());
    EXPECT_EQ(expected, std::vector<std::uint32_t>(list.words.begin(), list.words.begin() + list.count));
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, CallWordsTest,
    testing::Values(
        WordsCase{"None", {}, {}},
        WordsCase{"FirstThree", {1, 2, 3}, {1, 2, 3}},
        WordsCase{"ThirdOmittedFourthIgnored", {1, 2, std::nullopt, 4}, {1, 2}},
        WordsCase{"FirstOmittedRestIgnored", {std::nullopt, 2, 3}, {}},
        WordsCase{"ZeroIsAnArgument", {0, 0}, {0, 0}},
        WordsCase{"AllTen", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}),
    [](const testing::TestParamInfo<WordsCase>& info) { return std::string(info.param.name); });

// Method k of the recorder is called with k given arguments, for every k from 0 to 10.
class CallInterfaceMethodTest : public testing::TestWithParam<int> {};

TEST_P(CallInterfaceMethodTest, PassesEveryWordToTheMethodOfTheTable) {
    const int k = GetParam();
    std::array<CallWord, 10> arguments;
    std::vector<std::uint32_t> expected;
    Recorder recorder{kRecorderTable.data(), {}};
    expected.push_back(static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(&recorder)));
    for (int i = 0; i < k; ++i) {
        arguments[i] = 0xA0000000u + static_cast<std::uint32_t>(i);
        expected.push_back(*arguments[i]);
    }
    const std::int32_t result =
        CallInterfaceMethod(&recorder, k, arguments[0], arguments[1], arguments[2], arguments[3],
                            arguments[4], arguments[5], arguments[6], arguments[7], arguments[8],
                            arguments[9]);
    EXPECT_EQ(1000 + k, result);
    EXPECT_EQ(1, recorder.calls);
    EXPECT_EQ(expected, recorder.words);
}

INSTANTIATE_TEST_SUITE_P(WordCounts, CallInterfaceMethodTest, testing::Range(0, 11));

TEST(CallInterfaceMethod, ArgumentAfterAnOmittedOneIsNotPassed) {
    Recorder recorder{kRecorderTable.data(), {}};
    // Method 2 takes exactly three words; a fourth would unbalance the stack.
    const std::int32_t result = CallInterfaceMethod(&recorder, 2, 11u, 22u, std::nullopt, 44u);
    EXPECT_EQ(1002, result);
    const std::uint32_t self = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(&recorder));
    EXPECT_EQ((std::vector<std::uint32_t>{self, 11, 22}), recorder.words);
}

TEST(CallInterfaceMethod, HandsBackAFailureCode) {
    struct {
        const void* const* table;
    } failing = {kFailingTable};
    EXPECT_EQ(static_cast<std::int32_t>(E_FAIL),
              CallInterfaceMethod(&failing, 0, static_cast<std::uint32_t>(E_FAIL)));
}

TEST(CallInterfaceMethod, RefusesWithoutCallingThroughAnEmptyPointer) {
    EXPECT_EQ(static_cast<std::int32_t>(E_POINTER), CallInterfaceMethod(nullptr, 3, 1u));
    Recorder recorder{kRecorderTable.data(), {}};
    EXPECT_EQ(static_cast<std::int32_t>(E_INVALIDARG), CallInterfaceMethod(&recorder, -1));
    EXPECT_EQ(0, recorder.calls);
}
