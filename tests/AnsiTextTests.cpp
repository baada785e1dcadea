#include "AnsiText.h"

#include <gtest/gtest.h>

#include <windows.h>

TEST(AnsiText, LiteralsAreCodePage936) {
    EXPECT_EQ(936u, GetACP());
    const Text success = "配置成功！！";
    EXPECT_EQ(Text("\xC5\xE4\xD6\xC3\xB3\xC9\xB9\xA6\xA3\xA1\xA3\xA1"), success);
}

struct RoundTripCase {
    const wchar_t* wide;
    const char* ansi;
};

class AnsiRoundTrip : public testing::TestWithParam<RoundTripCase> {};

TEST_P(AnsiRoundTrip, CrossesBothWays) {
    const RoundTripCase& c = GetParam();
    const Bstr wide = BstrFromAnsi(c.ansi);
    EXPECT_EQ(std::wstring(c.wide), std::wstring(wide.Get(), wide.Length()));
    Text back;
    EXPECT_TRUE(ExactAnsiFromWide(wide.Get(), wide.Length(), back));
    EXPECT_EQ(Text(c.ansi), back);
}

INSTANTIATE_TEST_SUITE_P(Texts, AnsiRoundTrip,
                         testing::Values(RoundTripCase{L"", ""},
                                         RoundTripCase{L"Path", "Path"},
                                         RoundTripCase{L"D:\\\x8F6F\x4EF6\\jdk", "D:\\\xC8\xED\xBC\xFE\\jdk"},
                                         RoundTripCase{L"\x8AA0.exe", "\xD5\x5C.exe"}));

TEST(AnsiText, UnrepresentableCharacterIsReportedNotHidden) {
    const std::wstring wide = L"C:\\caf\x00E9\\\x0E01";  // Thai has no code page 936 form
    Text lossy = AnsiFromWide(wide.c_str(), static_cast<UINT>(wide.size()));
    EXPECT_NE(Text::npos, lossy.find('?'));
    Text exact;
    EXPECT_FALSE(ExactAnsiFromWide(wide.c_str(), static_cast<UINT>(wide.size()), exact));
}

TEST(AnsiText, TextEndsAtFirstNul) {
    const wchar_t wide[] = L"ab\0cd";
    EXPECT_EQ(Text("ab"), AnsiFromWide(wide, 5));
}
