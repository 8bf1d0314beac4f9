/*
 * Checks AnsiToWide and WideToAnsi, which convert between single-byte text in the code page and
 * wide text, one character per byte. The tests cover chosen bytes in both directions, all 256
 * bytes through a round trip, characters the code page lacks, and lengths with empty and
 * embedded-NUL text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/system/CodePage.h"

namespace {

struct CodePageCase {
    unsigned char byte;
    wchar_t character;
};

TEST(CodePageTest, BytesAndCharactersMapBothWays) {
    const std::vector<CodePageCase> cases = {
        {0x00, L'\0'},     {0x41, L'A'},       {0x7F, L'\x7F'},
        {0x80, L'\u20AC'},  // euro sign
        {0x8A, L'\u0160'}, {0x92, L'\u2019'}, {0x96, L'\u2013'}, {0x9F, L'\u0178'},
        // The five bytes the code page leaves unassigned.
        {0x81, L'\u0081'}, {0x8D, L'\u008D'}, {0x8F, L'\u008F'}, {0x90, L'\u0090'}, {0x9D, L'\u009D'},
        {0xA0, L'\u00A0'}, {0xBF, L'\u00BF'}, {0xE9, L'\u00E9'}, {0xF1, L'\u00F1'}, {0xFF, L'\u00FF'},
    };
    // Every case is checked in both directions, so each pairing must be one to one.
    for (const CodePageCase& c : cases) {
        const std::string byte(1, static_cast<char>(c.byte));
        EXPECT_EQ(AnsiToWide(byte), std::wstring(1, c.character)) << int{c.byte};
        EXPECT_EQ(WideToAnsi(std::wstring(1, c.character)), byte) << int{c.byte};
    }
}

TEST(CodePageTest, EveryByteSurvivesTheRoundTrip) {
    std::string all;
    for (int byte = 0; byte < 256; ++byte) all += static_cast<char>(byte);
    const std::wstring text = AnsiToWide(all);
    // There is one wide character per byte, so the round trip can be compared whole.
    ASSERT_EQ(text.size(), all.size());
    EXPECT_EQ(WideToAnsi(text), all);
}

TEST(CodePageTest, CharactersOutsideTheCodePageBecomeQuestionMarks) {
    // The character above U+FFFF and static_cast<wchar_t>(-1) check values outside the 16-bit
    // range.
    const std::wstring outside = {
        L'\u0080',  // the control character whose byte holds the euro sign
        L'\u009F', L'\u0100', L'\u20AD', L'\u4E2D', L'\uFFFD', L'\U0001F600', static_cast<wchar_t>(-1),
    };
    EXPECT_EQ(WideToAnsi(outside), std::string(outside.size(), '?'));
    EXPECT_EQ(WideToAnsi(L"Precio: 5 \u20AC \u2260 5 $"), "Precio: 5 \x80 ? 5 $");
}

TEST(CodePageTest, TextsKeepTheirLength) {
    EXPECT_EQ(AnsiToWide(""), L"");
    EXPECT_EQ(WideToAnsi(L""), "");
    // The literal is split after \x80 so that the 5 is not read as another hex digit of the
    // escape.
    EXPECT_EQ(AnsiToWide("A\xF1o \x80" "5"), L"A\u00F1o \u20AC" L"5");
    // The embedded NUL checks that lengths come from the strings, not from a terminator.
    EXPECT_EQ(AnsiToWide(std::string("a\0b", 3)), std::wstring(L"a\0b", 3));
}

}  // namespace
