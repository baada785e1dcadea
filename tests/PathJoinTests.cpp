/*
 * Checks JoinPath against rows of an old PATH value and the exact text expected once
 * kJdkPathEntries is appended. Every old entry stays as it was, even one that repeats an appended
 * entry, and the result always ends with ";".
 */
#include "JdkSettings.h"
#include "PathJoin.h"

#include <gtest/gtest.h>

struct JoinCase {
    const char* oldPath;
    const char* newPath;
};

// Names a failing row by its old path in the gtest output.
void PrintTo(const JoinCase& c, std::ostream* os) { *os << testing::PrintToString(c.oldPath); }

class PathJoin : public testing::TestWithParam<JoinCase> {};

TEST_P(PathJoin, KeepsEveryOldEntryWholeAndEndsWithASemicolon) {
    // The expected literal is wrapped in Text so the texts' contents are compared.
    EXPECT_EQ(Text(GetParam().newPath), JoinPath(GetParam().oldPath, kJdkPathEntries));
}

// The rows cover an old path that ends with ";", an empty one, one already holding the appended
// entries, ones without a final ";" (some with non-ASCII bytes), a lone ";" and a final empty
// entry.
INSTANTIATE_TEST_SUITE_P(
    Rows, PathJoin,
    testing::Values(
        JoinCase{"C:\\Windows\\system32;C:\\Windows;",
                 "C:\\Windows\\system32;C:\\Windows;%Java_Home%\\bin;%Java_Home%\\jre\\bin;"},
        JoinCase{"", "%Java_Home%\\bin;%Java_Home%\\jre\\bin;"},
        JoinCase{"C:\\Windows;%Java_Home%\\bin;%Java_Home%\\jre\\bin;",
                 "C:\\Windows;%Java_Home%\\bin;%Java_Home%\\jre\\bin;%Java_Home%\\bin;%Java_Home%\\jre\\bin;"},
        // Not ending with ";": one ";" goes between.
        JoinCase{"C:\\Windows", "C:\\Windows;%Java_Home%\\bin;%Java_Home%\\jre\\bin;"},
        JoinCase{"D:\\\xC8\xED\xBC\xFE", "D:\\\xC8\xED\xBC\xFE;%Java_Home%\\bin;%Java_Home%\\jre\\bin;"},
        JoinCase{"E:\\\xD5\x5C", "E:\\\xD5\x5C;%Java_Home%\\bin;%Java_Home%\\jre\\bin;"},
        JoinCase{";", ";%Java_Home%\\bin;%Java_Home%\\jre\\bin;"},
        JoinCase{"C:\\a;;", "C:\\a;;%Java_Home%\\bin;%Java_Home%\\jre\\bin;"}));
