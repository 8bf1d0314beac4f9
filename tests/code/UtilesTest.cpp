/*
 * Tests four helpers: whether a wide C string holds only ASCII decimal digits, the narrowing of
 * wide text to one Latin-1 byte per character, the shared data folder taken from XDG_DATA_HOME,
 * and whether a path exists. The existence tests use a fixture that makes a fresh temporary folder
 * with mkdtemp before each test and removes it afterwards. The fixture builds wide paths and
 * converts them with ToUtf8 and FromUtf8.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "code/Utiles.h"
#include "platform/system/Text.h"

namespace {

struct DigitsCase {
    std::wstring text;
    bool digits;
};

TEST(UtilesTest, SoloDigitosAcceptsOnlyDecimalDigits) {
    const std::vector<DigitsCase> cases = {
        {L"30712345678", true},
        {L"", true},
        {L"0123456789", true},
        {L"30-71234567-8", false},
        {L"3071234567a", false},
        {L"a0712345678", false},
        {L" 1", false},
        {L"1.5", false},
        {L"\u00B2", false},  // superscript two
        {L"\u00BD", false},  // one half
        // The C library counts only "0" to "9" as digits, so other scripts' digits
        // never reach a conversion that cannot read them.
        {L"\uFF11\uFF12", false},  // full-width digits
        {L"\u0661", false},        // Arabic-Indic digit one
        {std::wstring(L"12\0ab", 5), true},  // the text ends at its first null
    };
    // SoloDigitos takes a C string, so an embedded null ends the text and empty text counts as all
    // digits; a null pointer is accepted the same way.
    for (const DigitsCase& c : cases) {
        EXPECT_EQ(SoloDigitos(c.text.c_str()), c.digits) << c.text.size() << " characters";
    }
    EXPECT_TRUE(SoloDigitos(nullptr));
}

struct NarrowCase {
    std::wstring text;
    std::string narrow;
};

TEST(UtilesTest, CadenaEstrechaGivesOneLatin1BytePerCharacter) {
    // Characters up to U+00FF keep their code as one byte. Anything above, the euro sign included,
    // becomes one '?' per character.
    const std::vector<NarrowCase> cases = {
        {L"", ""},
        {L"Núñez", "N\xFA\xF1" "ez"},
        {L"Año fiscal: €", "A\xF1o fiscal: ?"},
        {L"¿Señal? ¡Sí!", "\xBFSe\xF1" "al? \xA1S\xED!"},
        {L"\u0080\u00FF\u0100", "\x80\xFF?"},
        {L"\u2019\u4E2D\U0001F600", "???"},
        {std::wstring(L"ab\0cd", 5), "ab"},
    };
    // Both overloads must agree; the std::wstring one also stops at an embedded null, which gives
    // "ab".
    for (const NarrowCase& c : cases) {
        EXPECT_EQ(CadenaEstrecha(c.text), c.narrow) << c.narrow;
        EXPECT_EQ(CadenaEstrecha(c.text.c_str()), c.narrow) << c.narrow;
    }
    EXPECT_EQ(CadenaEstrecha(static_cast<const wchar_t*>(nullptr)), "");
}

TEST(UtilesTest, CarpetaDatosComunesIsTheDataHomeWithoutTrailingDelimiter) {
    // The test needs XDG_DATA_HOME set, and the value must not end in '/' for both checks below to
    // hold.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    ASSERT_NE(dataHome, nullptr);
    const std::wstring folder = CarpetaDatosComunes();
    EXPECT_EQ(folder, FromUtf8(dataHome));
    ASSERT_FALSE(folder.empty());
    EXPECT_NE(folder.back(), L'/');
}

class ExisteArchivoTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the trailing XXXXXX in place, so it needs pattern's writable buffer; a
        // null return means no folder was made.
        std::string pattern = (std::filesystem::temp_directory_path() / "zorvane-exists-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
    }
    void TearDown() override {
        std::error_code ignored;
        // The error_code overload keeps a failed removal from throwing out of TearDown.
        std::filesystem::remove_all(root_, ignored);
    }
    std::wstring Path(const std::wstring& name) const { return FromUtf8(root_.string()) + L"/" + name; }
    // Writes one byte so the file exists and is not empty; the temporary stream closes at the end
    // of the statement.
    void Create(const std::wstring& name) const { std::ofstream(ToUtf8(Path(name))) << "x"; }

    std::filesystem::path root_;
};

TEST_F(ExisteArchivoTest, FindsFilesWhateverTheirAttributes) {
    const std::vector<std::wstring> names = {L"presets.ini", L".oculto", L"solo-lectura.bd", L"Núñez"};
    for (const std::wstring& name : names) Create(name);
    // Leaving only the owner's read bit makes this file read-only, and it must still be found.
    std::filesystem::permissions(root_ / "solo-lectura.bd", std::filesystem::perms::owner_read);

    for (const std::wstring& name : names) EXPECT_TRUE(ExisteArchivo(Path(name))) << ToUtf8(name);
    EXPECT_TRUE(ExisteArchivo(FromUtf8(root_.string()))) << "a folder is something present too";
}

TEST_F(ExisteArchivoTest, MissingPathsAreAbsent) {
    EXPECT_FALSE(ExisteArchivo(Path(L"barras.bd")));
    EXPECT_FALSE(ExisteArchivo(Path(L"Velmora/Zorvane/barras.bd"))) << "a folder that does not exist";
    // An empty path names nothing and must give false.
    EXPECT_FALSE(ExisteArchivo(L""));
}

}  // namespace
