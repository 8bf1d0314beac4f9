// The INI file with the private-profile functions' semantics: files the Windows way in
// both encodings, the read defaults and conversions, where writes go, and that no write
// can damage the file or add a section nobody wrote.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "platform/graphics/PictureTestSupport.h"
#include "platform/system/Exceptions.h"
#include "platform/system/IniFile.h"
#include "platform/system/Text.h"
#include "support/ProcesosDePrueba.h"

namespace {

namespace fs = std::filesystem;
using picture_test::ReadText;
using picture_test::ScratchFolder;

// Writes the bytes exactly as given, with no BOM or line-end translation.
void Escribir(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

std::string Utf16(const std::wstring& text, bool bigEndian) {
    // The byte order mark for the chosen byte order comes first.
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (const wchar_t c : text) {
        // Only the low 16 bits of each character are written, so the texts here must stay within
        // U+FFFF.
        const char high = static_cast<char>(c >> 8);
        const char low = static_cast<char>(c & 0xFF);
        bytes += bigEndian ? high : low;
        bytes += bigEndian ? low : high;
    }
    return bytes;
}

// A file as a person or the Windows functions may leave it: blanks around names and
// "=", comments, blank lines, an accented section name, a key before any section.
const std::wstring kContenido =
    L"suelta=1\n"
    L"[Preset]\n"
    L"Name=Configuración ñandú\n"
    L"\n"
    L"; una nota\n"
    L"[ Configuración ñandú ]\n"
    L"  Barra_delgada = 4  \n"
    L"Barra_gruesa=abc\n"
    L";Margen=9\n"
    L"Font_name=\n"
    L"Font_color=0x0000FF\n"
    L"Hex_mayuscula=0X1f\n"
    L"Dolar=$FF\n"
    L"Solo_prefijo=0x\n"
    L"Todo_unos=0xFFFFFFFF\n"
    L"Demasiado=0x100000000\n"
    L"Negativo=-5\n"
    L"Con_signo=+7\n"
    L"Desborde=2147483648\n"
    L"Cod_numerico=2\n"
    L"Menos_uno=-1\n"
    L"Cero=0\n"
    L"Letras=si\n"
    L"Entre_comillas=\"Tahoma Bold\"\n"
    L"[Vacia]\n"
    L"[Default]\n"
    L"Barra_delgada=1\n";

struct Forma {
    const char* nombre;
    std::string bytes;
};

// gtest calls this to print a parameter, so failures show the form's name instead of its bytes.
void PrintTo(const Forma& forma, std::ostream* out) { *out << forma.nombre; }

std::vector<Forma> Formas() {
    std::wstring crlf;
    // The CRLF copy of kContenido, used by the code page form and by one UTF-16 form.
    for (const wchar_t c : kContenido) crlf += c == L'\n' ? std::wstring(L"\r\n") : std::wstring(1, c);
    std::string ansi;
    for (const wchar_t c : crlf) ansi += static_cast<char>(c);  // every character is below 256
    // Four encodings of the same text: code page 1252 with CRLF, UTF-16 little-endian with LF and
    // with CRLF, and UTF-16 big-endian with LF. Each test of LecturaDeArchivos runs once per form.
    return {
        {"CodePage1252Crlf", ansi},
        {"Utf16LittleEndianLf", Utf16(kContenido, false)},
        {"Utf16LittleEndianCrlf", Utf16(crlf, false)},
        {"Utf16BigEndian", Utf16(kContenido, true)},
    };
}

class LecturaDeArchivos : public ::testing::TestWithParam<Forma> {
protected:
    ScratchFolder carpeta;
};

TEST_P(LecturaDeArchivos, ReadsEveryValueWithItsRule) {
    const fs::path ruta = carpeta.Path() / "presets.ini";
    Escribir(ruta, GetParam().bytes);
    const TIniFile ini(FromUtf8(ruta.string()));
    const std::wstring seccion = L"CONFIGURACIÓN ÑANDÚ";  // names match without regard to case

    EXPECT_EQ(ini.ReadString(L"preset", L"NAME", L"Default"), L"Configuración ñandú");
    // A key that is present but empty gives the empty string, not the default.
    EXPECT_EQ(ini.ReadString(seccion, L"Font_name", L"Tahoma"), L"");  // present but empty
    EXPECT_EQ(ini.ReadString(seccion, L"Falta", L"Tahoma"), L"Tahoma");
    EXPECT_EQ(ini.ReadString(L"No hay", L"Font_name", L"Tahoma"), L"Tahoma");
    // One enclosing pair of quotes is removed.
    EXPECT_EQ(ini.ReadString(seccion, L"Entre_comillas", L""), L"Tahoma Bold");
    EXPECT_EQ(ini.ReadString(L"", L"suelta", L"x"), L"x");  // a key outside any section

    // Blanks around a value are trimmed. Text that is not a number, a bare 0x, an empty value and
    // a missing key all give the default. Hex with 0x, 0X or $ is read, a leading + or - is
    // accepted, and 0xFFFFFFFF wraps to -1. The values 0x100000000 and 2147483648 are too large,
    // and the key commented out with ; does not exist.
    const struct {
        const wchar_t* clave;
        int porDefecto;
        int esperado;
    } enteros[] = {
        {L"Barra_delgada", 1, 4},     {L"barra_gruesa", 3, 3},         {L"Margen", 22, 22},
        {L"Font_color", 0, 255},      {L"Hex_mayuscula", 0, 31},       {L"Dolar", 0, 255},
        {L"Solo_prefijo", 7, 7},      {L"Todo_unos", 0, -1},           {L"Demasiado", 7, 7},
        {L"Negativo", 0, -5},         {L"Con_signo", 0, 7},            {L"Desborde", 7, 7},
        {L"Font_name", 12, 12},       {L"Falta", 55, 55},
    };
    for (const auto& caso : enteros) {
        EXPECT_EQ(ini.ReadInteger(seccion, caso.clave, caso.porDefecto), caso.esperado) << caso.clave;
    }

    // Any number other than 0 is true and 0 is false. Text that is not a number gives the default,
    // as the two Letras cases with opposite defaults show.
    const struct {
        const wchar_t* clave;
        bool porDefecto;
        bool esperado;
    } booleanos[] = {
        {L"Cod_numerico", false, true}, {L"Menos_uno", false, true}, {L"Cero", true, false},
        {L"Letras", true, true},        {L"Letras", false, false},   {L"Falta", true, true},
    };
    for (const auto& caso : booleanos) {
        EXPECT_EQ(ini.ReadBool(seccion, caso.clave, caso.porDefecto), caso.esperado) << caso.clave;
    }

    // The placeholder entry shows that ReadSections clears the list first.
    std::vector<std::wstring> secciones{L"se vacía"};
    ini.ReadSections(secciones);
    // Sections come in file order, with the blanks inside the brackets trimmed and their case
    // kept. The section without keys is listed too.
    EXPECT_EQ(secciones, (std::vector<std::wstring>{L"Preset", L"Configuración ñandú", L"Vacia", L"Default"}));
    EXPECT_TRUE(ini.SectionExists(L"default"));
    EXPECT_TRUE(ini.SectionExists(seccion));
    EXPECT_FALSE(ini.SectionExists(L"Vacia"));  // a section without keys
    EXPECT_FALSE(ini.SectionExists(L"No hay"));
}

// The name generator names each instance after its form.
INSTANTIATE_TEST_SUITE_P(ComoLasDejaWindows, LecturaDeArchivos, ::testing::ValuesIn(Formas()),
                         [](const auto& info) { return std::string(info.param.nombre); });

class ArchivoIni : public ::testing::Test {
protected:
    // The path in the wide form that TIniFile takes.
    std::wstring Ruta() const { return FromUtf8(ruta.string()); }
    ScratchFolder carpeta;
    // ruta is declared after carpeta, so carpeta already exists when this initializer calls
    // carpeta.Path().
    fs::path ruta = carpeta.Path() / "presets.ini";
};

TEST_F(ArchivoIni, AnAbsentFileGivesTheDefaultsAndIsNotCreatedByReading) {
    TIniFile ini(Ruta());
    EXPECT_EQ(ini.ReadString(L"Preset", L"Name", L"Default"), L"Default");
    EXPECT_EQ(ini.ReadInteger(L"Default", L"Altura", 55), 55);
    EXPECT_TRUE(ini.ReadBool(L"Default", L"Cod_numerico", true));
    std::vector<std::wstring> secciones{L"x"};
    ini.ReadSections(secciones);
    // The placeholder is cleared even when there is no file.
    EXPECT_TRUE(secciones.empty());
    EXPECT_FALSE(ini.SectionExists(L"Preset"));
    // Erasing a section from an absent file must not create the file.
    ini.EraseSection(L"Preset");
    EXPECT_FALSE(fs::exists(ruta));
}

TEST_F(ArchivoIni, ANewFileIsCodePage1252WithCrlfAndSectionsFollowEachOther) {
    TIniFile ini(Ruta());
    ini.WriteString(L"Preset", L"Name", L"Configuración ñandú");
    ini.WriteString(L"Configuración ñandú", L"Font_name", L"Tahoma");
    ini.WriteInteger(L"Configuración ñandú", L"Barra_negra", -16777216);
    ini.WriteBool(L"Configuración ñandú", L"Cod_numerico", true);
    ini.WriteBool(L"Configuración ñandú", L"Font_bold", false);
    // Sections follow each other with no blank line, every line ends with CRLF, and each accented
    // letter is a single byte. The integer is written in decimal, and the booleans as 1 and 0. The
    // \x61 spells the a after \xF1, since a plain a would extend that hex escape.
    EXPECT_EQ(ReadText(ruta),
              "[Preset]\r\nName=Configuraci\xF3n \xF1\x61nd\xFA\r\n"
              "[Configuraci\xF3n \xF1\x61nd\xFA]\r\nFont_name=Tahoma\r\nBarra_negra=-16777216\r\nCod_numerico=1\r\n"
              "Font_bold=0\r\n");
}

TEST_F(ArchivoIni, AWriteChangesOnlyItsLineAndKeepsTheFilesForm) {
    // An existing key keeps the file's spelling and loses its blanks, while a new key or section
    // is written as the caller spelled it. A last line without a line end gets one before anything
    // is appended.
    const struct {
        const char* nombre;
        std::string antes;
        std::string despues;
    } casos[] = {
        {"lf kept, key replaced in place, its name as the file has it",
         "; nota\n[Default]\n  Altura = 55  \n\n[Otra]\nx=1\n",
         "; nota\n[Default]\nAltura=80\n\n[Otra]\nx=1\n"},
        {"a new key after the section's last one, before its blank line",
         "[Default]\r\nMargen=22\r\n\r\n[Otra]\r\nx=1\r\n",
         "[Default]\r\nMargen=22\r\nALTURA=80\r\n\r\n[Otra]\r\nx=1\r\n"},
        {"a last line without its line end",
         "[Otra]\r\nx=1",
         "[Otra]\r\nx=1\r\n[default]\r\nALTURA=80\r\n"},
        {"utf-16 stays utf-16", Utf16(L"[Default]\r\nAltura=1\r\n", false),
         Utf16(L"[Default]\r\nAltura=80\r\n", false)},
    };
    for (const auto& caso : casos) {
        Escribir(ruta, caso.antes);
        TIniFile(Ruta()).WriteInteger(L"default", L"ALTURA", 80);
        EXPECT_EQ(ReadText(ruta), caso.despues) << caso.nombre;
    }
}

TEST_F(ArchivoIni, EveryValueWrittenReadsBackAsItWasWritten) {
    // The reader trims the blanks around a value and strips one enclosing pair of quotes, as
    // the profile functions do: values that would lose either are kept in one more pair.
    const struct {
        // A value already in quotes, or with a blank at either end, gets one more pair. \"abierta,
        // 'mezcla\" and a lone quote stay bare, since no matching pair encloses them, and single
        // quotes count as a pair.
        std::wstring valor;
        std::string linea;  // as the file holds it
    } casos[] = {
        {L"Cliente", "Name=Cliente"},
        {L"\"Cliente\"", "Name=\"\"Cliente\"\""},
        {L"'q'", "Name=\"'q'\""},
        {L"\"\"", "Name=\"\"\"\""},
        {L"\"x\" y \"z\"", "Name=\"\"x\" y \"z\"\""},
        {L" delante", "Name=\" delante\""},
        {L"detr\u00E1s\t", "Name=\"detr\xE1s\t\""},
        {L"   ", "Name=\"   \""},
        {L"\"abierta", "Name=\"abierta"},
        {L"'mezcla\"", "Name='mezcla\""},
        {L"\"", "Name=\""},
        {L"", "Name="},
    };
    // Each case starts from the same file, writes one value, checks the raw line, and then reads
    // the value back.
    for (const auto& caso : casos) {
        Escribir(ruta, "[Preset]\r\nName=Default\r\n");
        TIniFile(Ruta()).WriteString(L"Preset", L"Name", caso.valor);
        EXPECT_EQ(ReadText(ruta), "[Preset]\r\n" + caso.linea + "\r\n") << ToUtf8(caso.valor);
        EXPECT_EQ(TIniFile(Ruta()).ReadString(L"Preset", L"Name", L"ausente"), caso.valor) << ToUtf8(caso.valor);
        // A new section and a new key take the same form.
        TIniFile(Ruta()).WriteString(L"Otra", L"Font_name", caso.valor);
        // The section and key are matched without regard to case here as well.
        EXPECT_EQ(TIniFile(Ruta()).ReadString(L"otra", L"font_name", L"ausente"), caso.valor) << ToUtf8(caso.valor);
    }
}

// The rule that callers compare names by is the one the file itself follows: what names
// a section there, and only that, is the same name.
TEST_F(ArchivoIni, NamesAreKeptAndMatchedAsTheFileKeepsAndMatchesThem) {
    // Each case writes a section name and checks the header the file gets. It then checks that
    // SameName, NameKey and SectionExists all agree on which names match it.
    const struct {
        std::wstring escrito;
        std::string cabecera;  // as the file holds it
        std::vector<std::wstring> iguales, distintos;
    } casos[] = {
        {L" Mio", "[Mio]", {L"Mio", L"mio ", L"\tMIO\t"}, {L"Mi o", L"Mio2", L"\u00A0Mio"}},
        {L"Configuración ñandú  ", "[Configuraci\xF3n \xF1\x61nd\xFA]", {L"CONFIGURACIÓN ÑANDÚ"}, {L"Configuracion nandu"}},
        {L"Preset", "[Preset]", {L" preset ", L"PRESET"}, {L"Presets"}},
    };
    for (const auto& caso : casos) {
        // Each case starts from an empty file.
        Escribir(ruta, "");
        TIniFile ini(Ruta());
        ini.WriteInteger(caso.escrito, L"Altura", 1);
        EXPECT_EQ(ReadText(ruta), caso.cabecera + "\r\nAltura=1\r\n") << ToUtf8(caso.escrito);
        std::vector<std::wstring> secciones;
        ini.ReadSections(secciones);
        // StoredName gives the trimmed form that ReadSections lists, such as Mio for " Mio".
        EXPECT_EQ(secciones, std::vector<std::wstring>{TIniFile::StoredName(caso.escrito)}) << ToUtf8(caso.escrito);
        for (const std::wstring& igual : caso.iguales) {
            EXPECT_TRUE(TIniFile::SameName(caso.escrito, igual)) << ToUtf8(igual);
            // Equal names must give equal keys, so lookups by NameKey agree with SameName.
            EXPECT_EQ(TIniFile::NameKey(caso.escrito), TIniFile::NameKey(igual)) << ToUtf8(igual);
            EXPECT_TRUE(ini.SectionExists(igual)) << ToUtf8(igual);
        }
        // Blanks inside a name count, and a no-break space is not trimmed the way a blank is.
        for (const std::wstring& distinto : caso.distintos) {
            EXPECT_FALSE(TIniFile::SameName(caso.escrito, distinto)) << ToUtf8(distinto);
            EXPECT_NE(TIniFile::NameKey(caso.escrito), TIniFile::NameKey(distinto)) << ToUtf8(distinto);
            EXPECT_FALSE(ini.SectionExists(distinto)) << ToUtf8(distinto);
        }
    }
}

TEST_F(ArchivoIni, TextTheCodePageCannotHoldTurnsTheFileUtf16) {
    Escribir(ruta, "[Preset]\r\nName=Default\r\n");
    TIniFile ini(Ruta());
    ini.WriteString(L"Preset", L"Name", L"Ελληνικά 漢字");
    // Greek and CJK text does not fit the code page, so the whole file is rewritten as UTF-16
    // little-endian with a BOM, and the value reads back unchanged.
    EXPECT_EQ(ReadText(ruta), Utf16(L"[Preset]\r\nName=Ελληνικά 漢字\r\n", false));
    EXPECT_EQ(ini.ReadString(L"Preset", L"Name", L""), L"Ελληνικά 漢字");
}

TEST_F(ArchivoIni, EraseSectionTakesItsKeysAndNothingElse) {
    Escribir(ruta, "[Preset]\r\nName=B\r\n[A]\r\nx=1\r\n; nota de A\r\n[B]\r\ny=2\r\n[C]\r\nz=3\r\n");
    TIniFile ini(Ruta());
    // Lower-case b matches [B], and only its key goes. The comment after x=1 stays with [A], and
    // the value B in [Preset] is untouched.
    ini.EraseSection(L"b");
    EXPECT_EQ(ReadText(ruta), "[Preset]\r\nName=B\r\n[A]\r\nx=1\r\n; nota de A\r\n[C]\r\nz=3\r\n");
    // Erasing an absent section leaves the file byte for byte as it was.
    ini.EraseSection(L"No hay");
    EXPECT_EQ(ReadText(ruta), "[Preset]\r\nName=B\r\n[A]\r\nx=1\r\n; nota de A\r\n[C]\r\nz=3\r\n");
}

// Each object reads the file afresh, so the writes and erases of one are seen at once by the
// other.
TEST_F(ArchivoIni, TwoObjectsOnOneFileSeeEachOthersWrites) {
    TIniFile uno(Ruta());
    TIniFile otro(Ruta());
    EXPECT_EQ(otro.ReadString(L"Preset", L"Name", L"Default"), L"Default");
    uno.WriteString(L"Preset", L"Name", L"Nueva");
    EXPECT_EQ(otro.ReadString(L"Preset", L"Name", L"Default"), L"Nueva");
    otro.WriteString(L"Nueva", L"Altura", L"70");
    EXPECT_TRUE(uno.SectionExists(L"Nueva"));
    uno.EraseSection(L"Nueva");
    EXPECT_FALSE(otro.SectionExists(L"Nueva"));
}

TEST_F(ArchivoIni, ALineBreakCannotAddASectionOrKey) {
    Escribir(ruta, "[Preset]\r\nName=Default\r\n");
    const std::string antes = ReadText(ruta);
    // Each case tries to slip a line end, an equals sign, an opening bracket or a NUL into a name
    // or value, or gives an empty section name. Every case must throw and leave the file
    // untouched.
    const struct {
        std::wstring seccion, clave, valor;
    } casos[] = {
        {L"Nueva\r\n[Intrusa]", L"x", L"1"},
        {L"Preset", L"Name", L"Default\n[Intrusa]\nAltura=1"},
        {L"Preset", L"Name", L"Default\rAltura=1"},
        {L"Preset", L"Otra\nAltura", L"1"},
        {L"Preset", L"Con=igual", L"1"},
        {L"Preset", L"[Intrusa]", L"1"},
        {L"Preset", std::wstring(L"Nul\0x", 5), L"1"},
        {L"", L"x", L"1"},
    };
    TIniFile ini(Ruta());
    for (const auto& caso : casos) {
        try {
            ini.WriteString(caso.seccion, caso.clave, caso.valor);
            ADD_FAILURE() << ToUtf8(caso.seccion + L"/" + caso.clave + L"=" + caso.valor);
        } catch (const EIniFileException& falla) {
            EXPECT_EQ(falla.Message(), L"Unable to write to " + Ruta());
        }
        // Not even part of the write may reach the file.
        EXPECT_EQ(ReadText(ruta), antes);
    }
    std::vector<std::wstring> secciones;
    ini.ReadSections(secciones);
    // No Intrusa section appears after all the attempts.
    EXPECT_EQ(secciones, std::vector<std::wstring>{L"Preset"});
}

TEST_F(ArchivoIni, AnUnwritableFolderGivesUnableToWriteWithTheFileUnchanged) {
    // With mode 0711, others may enter the folder but cannot create or remove entries in it.
    fs::permissions(carpeta.Path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    Escribir(ruta, "[Preset]\r\nName=Default\r\n");
    fs::permissions(ruta, fs::perms::all);  // the file itself may be written; its folder may not
    const fs::path nueva = carpeta.Path() / "nueva.ini";
    // The lambda runs as an unprivileged user, since a privileged one could write the folder
    // anyway. It reports 0 only if both writes failed with the expected message.
    const int resultado = procesos_prueba::ComoUsuarioSinPrivilegios([&] {
        int fallas = 0;
        // The existing file is writable in place, yet its write must fail too: the only thing
        // denied is the folder's write permission.
        for (const fs::path& destino : {ruta, nueva}) {
            try {
                TIniFile(FromUtf8(destino.string())).WriteString(L"Preset", L"Name", L"Otra");
            } catch (const EIniFileException& falla) {
                if (falla.Message() == L"Unable to write to " + FromUtf8(destino.string())) ++fallas;
            }
        }
        return fallas == 2 ? 0 : 1;
    });
    EXPECT_EQ(resultado, 0);
    EXPECT_EQ(ReadText(ruta), "[Preset]\r\nName=Default\r\n");
    EXPECT_FALSE(fs::exists(nueva));
}

// Two whole files that a writer alternates between: each survivor of a kill must be one
// of them, byte for byte.
TEST_F(ArchivoIni, AWriterKilledAtRandomMomentsNeverLeavesADamagedFile) {
    // A 20000-character value makes one version of the file far longer than the other. A write
    // then takes long enough to be cut, and a partial file would show in its size.
    const std::wstring largo(20000, L'a');
    const auto contenido = [&](const std::wstring& valor) {
        return "[Preset]\r\nName=Default\r\n[Default]\r\nFont_name=" + ToUtf8(valor) + "\r\nAltura=55\r\n";
    };
    const std::wstring valores[] = {largo, L"corto"};
    TIniFile ini(Ruta());
    ini.WriteString(L"Preset", L"Name", L"Default");
    ini.WriteString(L"Default", L"Font_name", valores[0]);
    ini.WriteString(L"Default", L"Altura", L"55");

    // A fixed seed makes the kill moments the same on every run.
    std::mt19937 azar(11);
    std::uniform_int_distribution<int> momento(0, 3000);
    for (int vuelta = 0; vuelta < 150; ++vuelta) {
        int cual = 0;
        // MatarDurante runs the writer and kills it after the chosen delay of up to 3 ms; each
        // write flips between the two values.
        procesos_prueba::MatarDurante(
            [&] {
                cual = 1 - cual;
                ini.WriteString(L"Default", L"Font_name", valores[cual]);
            },
            std::chrono::microseconds(momento(azar)));
        const std::string queda = ReadText(ruta);
        // The file must equal one whole version. Printing its size shows how much a damaged file
        // held.
        ASSERT_TRUE(queda == contenido(valores[0]) || queda == contenido(valores[1])) << vuelta << ": " << queda.size();
        // Altura is in neither changed line, so it must survive every kill.
        ASSERT_EQ(TIniFile(Ruta()).ReadString(L"Default", L"Altura", L""), L"55");
        // Whatever the kill left is gone once the next save into the folder is done.
        ini.WriteString(L"Default", L"Font_name", valores[0]);
        ASSERT_EQ(carpeta.Names(), std::vector<std::string>{"presets.ini"});
    }
}

}  // namespace
