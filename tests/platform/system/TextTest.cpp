/*
 * Table-driven checks of the text helpers: trimming of spaces and control characters, strict
 * decimal parsing into int with an exception or a default on anything else, and decimal
 * formatting. They also cover splitting a path into folder, name and extension, ASCII and locale
 * lower-casing, and recursive folder creation inside a private temporary folder. The rest covers
 * conversion between wide strings and UTF-8 or file-name bytes. Each table row pairs an input with
 * every expected result, and failure messages print the input through ToUtf8, so the messages
 * themselves rely on ToUtf8.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/system/Exceptions.h"
#include "platform/system/Text.h"

namespace {

// One trimming row: the input and what Trim and TrimRight should each return.
struct TrimCase {
    std::wstring text;
    std::wstring trimmed;
    std::wstring trimmedRight;
};

// Every character from U+0000 to U+0020 counts as trimmable, so tabs, line ends and the \x01 and
// \x1F controls go along with spaces.
TEST(TextTest, TrimRemovesEverythingUpToSpaceAtTheEnds) {
    // The last row is built with explicit lengths so its NUL stays inside the string; a plain
    // literal would end at the NUL.
    const std::vector<TrimCase> cases = {
        {L"", L"", L""},
        {L" \t\r\n", L"", L""},
        {L"  a b  ", L"a b", L"  a b"},
        {L"\x01x\x1F", L"x", L"\x01x"},
        {L"30-71234567-8\r\n", L"30-71234567-8", L"30-71234567-8"},
        // Only characters up to U+0020 count: DEL and the no-break space stay.
        {L"\x7F" L"a\u00A0", L"\x7F" L"a\u00A0", L"\x7F" L"a\u00A0"},
        {std::wstring(L" a\0 ", 4), std::wstring(L"a", 1), std::wstring(L" a", 2)},
    };
    for (const TrimCase& c : cases) {
        EXPECT_EQ(Trim(c.text), c.trimmed) << ToUtf8(c.text);
        EXPECT_EQ(TrimRight(c.text), c.trimmedRight) << ToUtf8(c.text);
    }
}

// A parsing row whose text must give value through both StrToInt and StrToIntDef.
struct IntCase {
    std::wstring text;
    int value;
};

// One optional sign and any count of leading zeros are accepted, and the range is exactly that of
// a 32-bit int.
TEST(TextTest, StrToIntReadsSignedDecimal32BitIntegers) {
    // The minimum is written as -2147483647 - 1 because 2147483648 does not fit in int, so the
    // literal -2147483648 would not be an int.
    const std::vector<IntCase> cases = {
        {L"0", 0},
        {L"7", 7},
        {L"007", 7},
        {L"+15", 15},
        {L"-15", -15},
        {L"-0", 0},
        {L"2147483647", 2147483647},
        {L"-2147483648", -2147483647 - 1},
        {L"00000000000000000000042", 42},
    };
    for (const IntCase& c : cases) {
        EXPECT_EQ(StrToInt(c.text), c.value) << ToUtf8(c.text);
        // 99 is none of the expected values, so a StrToIntDef that fell back to its default would
        // fail the check.
        EXPECT_EQ(StrToIntDef(c.text, 99), c.value) << ToUtf8(c.text);
    }
}

// Anything but an optional sign followed by ASCII digits fails: surrounding spaces, doubled signs,
// hexadecimal forms, values one past either end of the range, a full-width digit and an embedded
// NUL.
TEST(TextTest, StrToIntRejectsEverythingElseWithTheConversionMessage) {
    const std::vector<std::wstring> texts = {
        L"",
        L"+",
        L"-",
        L"--1",
        L"+-1",
        L" 1",
        L"1 ",
        L"12a",
        L"1.5",
        L"0x1A",
        L"$1A",
        L"2147483648",
        L"-2147483649",
        L"99999999999999999999999",
        L"\uFF11",  // a full-width digit one
        std::wstring(L"1\0" L"2", 3),
    };
    for (const std::wstring& text : texts) {
        try {
            StrToInt(text);
            // Reaching this line means StrToInt returned instead of throwing.
            ADD_FAILURE() << "accepted " << ToUtf8(text);
        } catch (const EConvertError& failure) {
            // The message quotes the whole text, so 12a gives '12a' is not a valid integer value.
            EXPECT_EQ(failure.Message(), L"'" + text + L"' is not a valid integer value");
        }
        // StrToIntDef must swallow the same failure and hand back the default.
        EXPECT_EQ(StrToIntDef(text, -7), -7) << ToUtf8(text);
    }
}

TEST(TextTest, IntToStrWritesDecimal) {
    EXPECT_EQ(IntToStr(0), L"0");
    EXPECT_EQ(IntToStr(-42), L"-42");
    EXPECT_EQ(IntToStr(2147483647), L"2147483647");
    // The lowest long long is written as -9223372036854775807LL - 1 since the positive literal
    // does not fit; the expected text shows the argument is not narrowed to int.
    EXPECT_EQ(IntToStr(-9223372036854775807LL - 1), L"-9223372036854775808");
}

struct FileNameCase {
    std::wstring path;
    std::wstring extension;
    std::wstring name;
    std::wstring folder;
};

// The folder keeps its trailing slash and the name is what follows the last slash; the extension
// starts at the last dot of the name alone, keeps the dot and its case, and is the whole name when
// it begins with a dot. /home/ana/codigo.png.emf gives .emf, codigo.png.emf and /home/ana/.
TEST(TextTest, FileNamePartsSplitAtTheLastDelimiter) {
    const std::vector<FileNameCase> cases = {
        {L"", L"", L"", L""},
        {L"codigo.png", L".png", L"codigo.png", L""},
        {L"/home/ana/codigo.PNG", L".PNG", L"codigo.PNG", L"/home/ana/"},
        {L"/home/ana/codigo.png.emf", L".emf", L"codigo.png.emf", L"/home/ana/"},
        {L"/home/ana/Sin título", L"", L"Sin título", L"/home/ana/"},
        // A dot in a folder name is not the file's extension.
        {L"/home/ana.d/codigo", L"", L"codigo", L"/home/ana.d/"},
        {L"/home/ana/codigo.", L".", L"codigo.", L"/home/ana/"},
        {L"/home/ana/.oculto", L".oculto", L".oculto", L"/home/ana/"},
        {L"/home/ana/", L"", L"", L"/home/ana/"},
        {L"/", L"", L"", L"/"},
    };
    for (const FileNameCase& c : cases) {
        EXPECT_EQ(ExtractFileExt(c.path), c.extension) << ToUtf8(c.path);
        EXPECT_EQ(ExtractFileName(c.path), c.name) << ToUtf8(c.path);
        EXPECT_EQ(ExtractFilePath(c.path), c.folder) << ToUtf8(c.path);
    }
}

// Only ASCII capitals are lowered here; digits, punctuation and the euro sign pass through
// unchanged.
TEST(TextTest, AnsiLowerCaseLowersAsciiAndLeavesTheRest) {
    EXPECT_EQ(AnsiLowerCase(L"CODIGO.PNG"), L"codigo.png");
    EXPECT_EQ(AnsiLowerCase(L"Imagen 01.Emf"), L"imagen 01.emf");
    EXPECT_EQ(AnsiLowerCase(L"0-9 _.€"), L"0-9 _.€");
    EXPECT_EQ(AnsiLowerCase(L""), L"");
}

// Lower case beyond ASCII follows the user's locale, as the C library classifies it.
TEST(TextTest, AnsiLowerCaseFollowsTheLocale) {
    // The locale name is copied into a std::string because the pointer setlocale returns may be
    // overwritten by the next setlocale call.
    const std::string previous = std::setlocale(LC_CTYPE, nullptr);
    if (std::setlocale(LC_CTYPE, "C.UTF-8") == nullptr) GTEST_SKIP() << "no C.UTF-8 locale";
    const std::wstring lowered = AnsiLowerCase(L"ÑANDÚ.ÉMF");
    // The previous locale is restored before comparing, once the result is held in lowered, so
    // later tests run under it.
    std::setlocale(LC_CTYPE, previous.c_str());
    EXPECT_EQ(lowered, L"ñandú.émf");
}

// Gives each test a fresh folder under the system temporary folder and removes it with its
// contents afterwards.
class ForceDirectoriesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp rewrites the trailing XXXXXX in place, which is why a mutable std::string is
        // passed through data().
        std::string pattern = (std::filesystem::temp_directory_path() / "zorvane-folders-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
    }
    void TearDown() override {
        // The error_code overload keeps remove_all from throwing during teardown.
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    std::wstring Root() const { return FromUtf8(root_.string()); }

    std::filesystem::path root_;
};

// A trailing slash is accepted, a folder that already exists counts as success, and a non-ASCII
// wide name lands on disk as its UTF-8 bytes.
TEST_F(ForceDirectoriesTest, CreatesEveryMissingFolder) {
    const std::wstring folder = Root() + L"/Velmora/Zorvane/";
    EXPECT_TRUE(ForceDirectories(folder));
    EXPECT_TRUE(std::filesystem::is_directory(ToUtf8(folder)));
    EXPECT_TRUE(ForceDirectories(folder)) << "an existing folder";
    EXPECT_TRUE(ForceDirectories(Root() + L"/Núñez")) << "a name outside ASCII";
    EXPECT_TRUE(std::filesystem::is_directory(root_ / "N\xC3\xBA\xC3\xB1" "ez"));
}

// Every failure is a false return rather than an exception: a file with that name, a file on the
// path, an empty path.
TEST_F(ForceDirectoriesTest, ReportsFailureWithoutThrowing) {
    // The temporary ofstream writes and closes at the end of this statement, so the file exists
    // before the checks.
    std::ofstream(root_ / "archivo") << "x";
    EXPECT_FALSE(ForceDirectories(Root() + L"/archivo")) << "a file stands there";
    EXPECT_FALSE(ForceDirectories(Root() + L"/archivo/carpeta")) << "a file in the way";
    EXPECT_FALSE(ForceDirectories(L""));
}

struct Utf8Case {
    std::wstring text;
    std::string bytes;
};

// Wide strings hold one wchar_t per code point here, as \U0001F600 in a single element shows; the
// last row carries an embedded NUL through both directions.
TEST(TextTest, Utf8ConversionsRoundTrip) {
    const std::vector<Utf8Case> cases = {
        {L"", ""},
        {L"abc", "abc"},
        {L"Núñez", "N\xC3\xBA\xC3\xB1" "ez"},
        {L"€", "\xE2\x82\xAC"},
        {L"\U0001F600", "\xF0\x9F\x98\x80"},
        {L"\u007F\u0080\u07FF\u0800\uFFFF\U00010000\U0010FFFF",
         "\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF\xF0\x90\x80\x80\xF4\x8F\xBF\xBF"},
        {std::wstring(L"a\0b", 3), std::string("a\0b", 3)},
    };
    for (const Utf8Case& c : cases) {
        EXPECT_EQ(ToUtf8(c.text), c.bytes);
        EXPECT_EQ(FromUtf8(c.bytes), c.text) << c.bytes;
    }
}

// Bad input never throws: a cut sequence becomes one U+FFFD and decoding resumes at the next byte,
// while overlong, surrogate and out-of-range forms give one U+FFFD per byte, as the rows show.
TEST(TextTest, FromUtf8ReplacesMalformedBytes) {
    const std::vector<Utf8Case> cases = {
        {L"\uFFFD", "\xFF"},
        {L"a\uFFFD" L"b", "a\x80" "b"},
        {L"N\uFFFD" L"ez", "N\xFA" "ez"},                   // ISO 8859-1 text read as UTF-8
        {L"\uFFFD" L"A", "\xE2\x82" "A"},                   // a cut sequence does not swallow the next character
        {L"\uFFFD", "\xF0\x9F\x98"},                        // cut at the end
        {L"\uFFFD\uFFFD", "\xC0\xAF"},                      // overlong form
        {L"\uFFFD\uFFFD\uFFFD", "\xED\xA0\x80"},            // surrogate
        {L"\uFFFD\uFFFD\uFFFD\uFFFD", "\xF4\x90\x80\x80"},  // above U+10FFFF
    };
    for (const Utf8Case& c : cases) EXPECT_EQ(FromUtf8(c.bytes), c.text) << c.bytes;
}

// Linux file names are bytes: every one of them must come back unchanged, and names that
// are UTF-8 read as the same text as with FromUtf8.
TEST(TextTest, FileNamesRoundTripByteForByte) {
    // Each byte that does not belong to valid UTF-8 reads as U+DC00 plus the byte's value, so
    // ToFileName can write the same byte back; a real U+FFFD in a name stays U+FFFD.
    const std::vector<Utf8Case> cases = {
        {L"/home/N\u00FA\u00F1ez", "/home/N\xC3\xBA\xC3\xB1" "ez"},
        {L"\uFFFD", "\xEF\xBF\xBD"},                               // a true replacement character
        {L"/tmp/a\xDCF1o", "/tmp/a\xF1o"},                            // ISO 8859-1 name
        {L"\xDCFF\xDCFE", "\xFF\xFE"},
        {L"\xDCE2\xDC82" L"A", "\xE2\x82" "A"},                       // a cut sequence
        {L"\xDCC0\xDCAF", "\xC0\xAF"},                              // overlong form
        {L"\xDCED\xDCA0\xDC80", "\xED\xA0\x80"},                    // surrogate
        {L"\xDCF0\xDC9F\xDC98", "\xF0\x9F\x98"},                    // cut at the end
    };
    for (const Utf8Case& c : cases) {
        EXPECT_EQ(FromFileName(c.bytes), c.text) << c.bytes;
        // The round trip runs bytes to text to bytes, so the original bytes are the reference.
        EXPECT_EQ(ToFileName(FromFileName(c.bytes)), c.bytes) << c.bytes;
    }
}

TEST(TextTest, ToUtf8ReplacesWhatIsNotACharacter) {
    // A lone surrogate, a value above U+10FFFF and a negative wchar_t each come out as one encoded
    // replacement character between a and b.
    const std::wstring text = {L'a', static_cast<wchar_t>(0xD800), static_cast<wchar_t>(0x110000),
                               static_cast<wchar_t>(-1), L'b'};
    EXPECT_EQ(ToUtf8(text), "a\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD" "b");
}

}  // namespace
