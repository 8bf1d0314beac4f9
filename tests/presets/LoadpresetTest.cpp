// The start-up preset: the file made at the first start, the options read at later
// starts, the defaults and conversions, the failure box, and what the writes into the
// window set off.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/VentanaPrincipal.h"
#include "code/Utiles.h"
#include "platform/graphics/PictureTestSupport.h"
#include "platform/system/IniFile.h"
#include "platform/system/Text.h"
#include "platform/windows/Application.h"
#include "platform/windows/UserInput.h"
#include "presets/Loadpreset.h"
#include "presets/Upresets.h"
#include "support/ComandosDePrueba.h"
#include "support/DatosDePrueba.h"
#include "support/Respondedor.h"

namespace {

namespace fs = std::filesystem;

// The exact bytes a first start must write: a Preset section naming Default, then a Default
// section with every option key, each line ended by CRLF. Barra_blanca=16777215 is 0xFFFFFF
// written in decimal.
const std::string kArchivoInicial =
    "[Preset]\r\nName=Default\r\n"
    "[Default]\r\nBarra_delgada=1\r\nBarra_gruesa=3\r\nMargen=22\r\nAltura=55\r\nCod_numerico=1\r\n"
    "Font_name=Tahoma\r\nFont_bold=0\r\nFont_italic=0\r\nFont_underline=0\r\nFont_strikeOut=0\r\n"
    "Font_size=12\r\nFont_color=0\r\nBarra_negra=0\r\nBarra_blanca=16777215\r\n";

// What the options tab shows, and the members behind it.
struct Opciones {
    // The four size edits in the order Edit5 to Edit8, kept as the text they show, so values such
    // as "0" or "-7" compare exactly as the file gave them.
    std::wstring tamanos[4];
    bool codigo;
    std::wstring fuente;
    // Compared as one whole set, so a style bit that stays from an earlier font makes the
    // comparison fail.
    TFontStyles estilo;
    int puntos;
    // The font colour, then the window members FBarraNegra and FBarraBlanca, which hold the two
    // bar colours.
    TColor colorFuente, negra, blanca;
};

// Each test starts and ends with the Velmora folder under the common data folder removed, so a
// start finds no presets file unless the test has written one with Guardar first.
class PresetInicial : public ::testing::Test {
protected:
    void SetUp() override { fs::remove_all(Carpeta()); }
    // The window is released before the folder is removed, and Cerrar returns at once for a test
    // that has already closed it.
    void TearDown() override {
        Cerrar();
        fs::remove_all(Carpeta());
    }

    static fs::path Carpeta() { return ToUtf8(CarpetaDatosComunes() + L"/Velmora"); }
    static fs::path Archivo() { return ToUtf8(RutaPresets()); }
    // Writes the bytes in binary mode so CRLF and single-byte characters reach the file exactly as
    // given. The Zorvane folder is created first because the fixture removes the whole tree.
    static void Guardar(const std::string& bytes) {
        fs::create_directories(Carpeta() / "Zorvane");
        std::ofstream(Archivo(), std::ios::binary) << bytes;
    }

    // Builds the main window as the application does at start, which reads the presets file or
    // creates it. ventana keeps the pointer so Cerrar and the checks can reach the window.
    void Arrancar() {
        Application.CreateForm(FZorvane);
        ventana = FZorvane;
    }
    // Releasing the main form and clearing both pointers lets the next Arrancar, as in the table
    // loop, build a new window that reads the file again.
    void Cerrar() {
        if (ventana == nullptr) return;
        Application.ReleaseMainForm();
        FZorvane = nullptr;
        ventana = nullptr;
    }

    // Reads the options back from the controls and members as they stand now, in the same order as
    // the fields of Opciones.
    Opciones Leidas() const {
        return {{ventana->Edit5->Text(), ventana->Edit6->Text(), ventana->Edit7->Text(), ventana->Edit8->Text()},
                ventana->CheckBoxCodNumerico->Checked(),
                ventana->FontDialog1.Font.Name,
                ventana->FontDialog1.Font.Style,
                ventana->FontDialog1.Font.Size(),
                ventana->FontDialog1.Font.Color,
                ventana->FBarraNegra,
                ventana->FBarraBlanca};
    }
    // Checks each field on its own and tags every failure with caso, and the sizes also with their
    // index, so a table test shows which case and which field differ.
    void Comparar(const Opciones& esperadas, const std::string& caso) const {
        const Opciones leidas = Leidas();
        for (int i = 0; i < 4; ++i) EXPECT_EQ(leidas.tamanos[i], esperadas.tamanos[i]) << caso << " size " << i;
        EXPECT_EQ(leidas.codigo, esperadas.codigo) << caso;
        EXPECT_EQ(leidas.fuente, esperadas.fuente) << caso;
        EXPECT_EQ(leidas.estilo, esperadas.estilo) << caso;
        EXPECT_EQ(leidas.puntos, esperadas.puntos) << caso;
        EXPECT_EQ(leidas.colorFuente, esperadas.colorFuente) << caso;
        EXPECT_EQ(leidas.negra, esperadas.negra) << caso;
        EXPECT_EQ(leidas.blanca, esperadas.blanca) << caso;
    }

    // Answers every modal window the code under test opens. vistas records each window shown, and
    // the tests expect it to be empty wherever no box should appear.
    Respondedor respondedor;
    TFZorvane* ventana = nullptr;
};

// The designed values: sizes 1/3/22/55, the check set, Tahoma 12 with no style, a black font and
// black bars, and 0xFFFFFF for the white bars. They match the keys written in kArchivoInicial.
const Opciones kDeDiseno{{L"1", L"3", L"22", L"55"}, true, L"Tahoma", 0, 12, 0, 0, 0xFFFFFF};
// Every option taking its read default: the same values.
const Opciones& kPorDefecto = kDeDiseno;

// With no file, the start writes kArchivoInicial and shows Default. It leaves the symbol bitmap
// undrawn, ends with FDatosModificados set, and opens no box.
TEST_F(PresetInicial, TheFirstStartCreatesTheFolderAndTheFile) {
    Arrancar();
    EXPECT_EQ(picture_test::ReadText(Archivo()), kArchivoInicial);
    EXPECT_EQ(ventana->LabelConf->Caption(), L"Default");
    Comparar(kDeDiseno, "first start");
    EXPECT_EQ(ventana->FBitmapSimbolo, nullptr);
    EXPECT_TRUE(ventana->FDatosModificados);
    EXPECT_TRUE(respondedor.vistas.empty());
}

// Every option in the named section differs from the designed value, so each key that is read is
// seen to take effect. The short Default section is there so that reading it by mistake would
// fail.
TEST_F(PresetInicial, ALaterStartAppliesThePresetAndWritesNothing) {
    const std::string archivo =
        "[Preset]\r\nName=Configuraci\xF3n \xF1\x61nd\xFA\r\n"
        "[Default]\r\nBarra_delgada=1\r\n"
        "[Configuraci\xF3n \xF1\x61nd\xFA]\r\nBarra_delgada=2\r\nBarra_gruesa=5\r\nMargen=30\r\nAltura=80\r\n"
        "Cod_numerico=0\r\nFont_name=Arial\r\nFont_bold=1\r\nFont_italic=1\r\nFont_underline=0\r\n"
        "Font_strikeOut=1\r\nFont_size=9\r\nFont_color=255\r\nBarra_negra=8388608\r\nBarra_blanca=15794175\r\n";
    Guardar(archivo);
    struct stat antes{};
    // The inode and modification time are taken before the start. An equal inode, an equal
    // nanosecond time and equal bytes afterwards show the start neither replaced nor rewrote the
    // file.
    ASSERT_EQ(stat(Archivo().c_str(), &antes), 0);
    Arrancar();
    // Barra_negra=8388608 is 0x800000 and Barra_blanca=15794175 is 0xF0FFFF. Font_bold,
    // Font_italic and Font_strikeOut set to 1 give a three-style set, and Font_underline=0 leaves
    // underline out.
    Comparar({{L"2", L"5", L"30", L"80"}, false, L"Arial", fsBold | fsItalic | fsStrikeOut, 9, 255, 0x800000, 0xF0FFFF},
             "later start");
    // The members behind the edits follow the preset as well, not only the text the edits show.
    EXPECT_EQ(ventana->FBarraDelgada, 2);
    EXPECT_EQ(ventana->FAltura, 80);
    EXPECT_EQ(ventana->LabelConf->Caption(), L"Configuración ñandú");
    EXPECT_EQ(ventana->FBitmapSimbolo, nullptr);
    struct stat despues{};
    ASSERT_EQ(stat(Archivo().c_str(), &despues), 0);
    EXPECT_EQ(despues.st_ino, antes.st_ino);
    EXPECT_EQ(despues.st_mtim.tv_nsec, antes.st_mtim.tv_nsec);
    EXPECT_EQ(picture_test::ReadText(Archivo()), archivo);
}

TEST_F(PresetInicial, AbsentValuesTakeTheirDefaultsAndEachValueItsRule) {
    // Each case gives the file bytes, the expected options and the label caption. A Name that
    // points at a missing section leaves every default but is still shown. With no Preset section
    // or no Name key, Default is read. Name=MIO reaches [mio], so section lookup ignores letter
    // case. "abc" and "si" fall back to the defaults, while "0x0000FF" and "$FF00" are read as
    // hexadecimal. Cod_numerico=2 counts as checked, and 0 and -7 are kept as written.
    const struct {
        const char* caso;
        std::string archivo;
        Opciones esperadas;
        std::wstring etiqueta;
    } casos[] = {
        {"Name names a missing section", "[Preset]\r\nName=Borrada\r\n[Default]\r\nAltura=99\r\n", kPorDefecto,
         L"Borrada"},
        {"no Preset section", "[Default]\r\nAltura=99\r\n", {{L"1", L"3", L"22", L"99"}, true, L"Tahoma", 0, 12, 0, 0, 0xFFFFFF},
         L"Default"},
        {"no Name key", "[Preset]\r\nOtra=x\r\n[Default]\r\nMargen=10\r\n",
         {{L"1", L"3", L"10", L"55"}, true, L"Tahoma", 0, 12, 0, 0, 0xFFFFFF}, L"Default"},
        {"Name in another case", "[Preset]\r\nName=MIO\r\n[mio]\r\nBarra_gruesa=4\r\n",
         {{L"1", L"4", L"22", L"55"}, true, L"Tahoma", 0, 12, 0, 0, 0xFFFFFF}, L"MIO"},
        {"letters, hexadecimal, 2 and letters for a boolean",
         "[Preset]\r\nName=X\r\n[X]\r\nBarra_delgada=abc\r\nFont_color=0x0000FF\r\nBarra_negra=$FF00\r\n"
         "Cod_numerico=si\r\n",
         {{L"1", L"3", L"22", L"55"}, true, L"Tahoma", 0, 12, 0x0000FF, 0xFF00, 0xFFFFFF}, L"X"},
        {"a check of 2, sizes of 0 and below", "[Preset]\r\nName=X\r\n[X]\r\nCod_numerico=2\r\nMargen=0\r\nAltura=-7\r\n",
         {{L"1", L"3", L"0", L"-7"}, true, L"Tahoma", 0, 12, 0, 0, 0xFFFFFF}, L"X"},
        {"bold alone is the whole style", "[Preset]\r\nName=X\r\n[X]\r\nFont_bold=1\r\nCod_numerico=0\r\n",
         {{L"1", L"3", L"22", L"55"}, false, L"Tahoma", fsBold, 12, 0, 0, 0xFFFFFF}, L"X"},
        {"an empty file", "", kPorDefecto, L"Default"},
    };
    // Each case writes its file, starts a new window, and closes it again so the next case reads
    // its own file.
    for (const auto& caso : casos) {
        Guardar(caso.archivo);
        Arrancar();
        Comparar(caso.esperadas, caso.caso);
        EXPECT_EQ(ventana->LabelConf->Caption(), caso.etiqueta) << caso.caso;
        // No case, the empty file included, makes the start write to the file.
        EXPECT_EQ(picture_test::ReadText(Archivo()), caso.archivo) << caso.caso;
        Cerrar();
    }
    EXPECT_TRUE(respondedor.vistas.empty());
}

// The style set before the read is replaced, not merged: with fsItalic|fsUnderline already set,
// Font_bold=1 alone leaves only fsBold.
TEST_F(PresetInicial, AStyleTheFontHadBeforeIsDropped) {
    Arrancar();
    ventana->FontDialog1.Font.Style = fsItalic | fsUnderline;
    Guardar("[Preset]\r\nName=X\r\n[X]\r\nFont_bold=1\r\n");
    // LeerPreset is called directly on a window that is already running, through a new TIniFile
    // opened on the file just written.
    LeerPreset(TIniFile(RutaPresets()), L"X", *ventana);
    EXPECT_EQ(ventana->FontDialog1.Font.Style, fsBold);
}

// A plain file placed at the folder's path makes creating the Zorvane folder fail during the
// start.
TEST_F(PresetInicial, AFolderThatCannotBeMadeEndsInTheConstructorsBox) {
    fs::create_directories(Carpeta().parent_path());
    std::ofstream(Carpeta()) << "a file where the folder should be";
    Arrancar();
    // Exactly one message box is expected, carrying the write-failure text under the constructor's
    // title.
    ASSERT_EQ(respondedor.vistas.size(), 1u);
    EXPECT_EQ(respondedor.vistas[0].tipo, ModalRequest::Kind::MessageBox);
    EXPECT_EQ(respondedor.vistas[0].texto, L"Unable to write to " + RutaPresets());
    EXPECT_EQ(respondedor.vistas[0].titulo, L"Error en constructor");
    // The window still starts on the designed options, the Default caption and the first tab.
    Comparar(kDeDiseno, "failed start");
    EXPECT_EQ(ventana->LabelConf->Caption(), L"Default");
    EXPECT_EQ(ventana->PageControl1->ActivePageIndex(), 0);
    EXPECT_EQ(ventana->FBarraBlanca, 0xFFFFFFu);
    fs::remove(Carpeta());
}

TEST_F(PresetInicial, WritesIntoTheWindowRunItsHandlersOnlyWhenAValueChanges) {
    Arrancar();
    ventana->Show();
    // After valid data and a preview, the symbol bitmap exists and FDatosModificados is false.
    // Later reads are then measured against this state.
    datos_prueba::EscribirDatosValidos(*ventana);
    ventana->BtnVistaPreviaClick(nullptr);
    ASSERT_FALSE(ventana->FDatosModificados);
    // Keeps the bitmap's address so the checks can tell whether a read caused a redraw.
    const TBitmap* dibujado = ventana->FBitmapSimbolo.get();

    // Sizes and check state as they stand: nothing runs, nothing is drawn.
    Guardar("[Iguales]\r\nCod_numerico=1\r\nBarra_negra=255\r\n");
    // An unchanged bitmap pointer and FDatosModificados still false show that this read ran no
    // handler. Barra_negra=255 is still stored without drawing.
    LeerPreset(TIniFile(RutaPresets()), L"Iguales", *ventana);
    EXPECT_FALSE(ventana->FDatosModificados);
    EXPECT_EQ(ventana->FBitmapSimbolo.get(), dibujado);

    // Only the check box changes: the symbol is drawn at once, still with the bars'
    // colour it had; the preset's colour shows at the next rendering.
    ventana->FBarraNegra = clBlack;
    Guardar("[Sin linea]\r\nCod_numerico=0\r\nBarra_negra=255\r\n");
    LeerPreset(TIniFile(RutaPresets()), L"Sin linea", *ventana);
    // Only the check box differs from the window, and the redraw it sets off replaces the bitmap.
    ASSERT_NE(ventana->FBitmapSimbolo.get(), dibujado);
    const TBitmap& simbolo = *ventana->FBitmapSimbolo;
    int negros = 0;
    for (int x = 0; x < simbolo.Width(); ++x) {
        const TColor color = simbolo.Pixel(x, ventana->FAltura / 2);
        negros += color == clBlack ? 1 : 0;
        EXPECT_NE(color, 255u) << x;
    }
    EXPECT_GT(negros, 0);
    EXPECT_EQ(ventana->FBarraNegra, 255u);
    // The check box's redraw leaves FDatosModificados false, unlike a changed size.
    EXPECT_FALSE(ventana->FDatosModificados);

    // A size that changes runs its field's handler.
    Guardar("[Otra altura]\r\nAltura=70\r\nCod_numerico=0\r\n");
    // Altura=70 differs from the window's value, so its field's handler runs: FDatosModificados is
    // set and FAltura follows.
    LeerPreset(TIniFile(RutaPresets()), L"Otra altura", *ventana);
    EXPECT_TRUE(ventana->FDatosModificados);
    EXPECT_EQ(ventana->FAltura, 70);
}

TEST_F(PresetInicial, AnEmptySizeFieldIsWrittenAsOne) {
    Arrancar();
    ventana->Edit7->SetText(L"");
    TIniFile ini(RutaPresets());
    // Writes into the TIniFile object, and the values are read back from the same object.
    EscribirPreset(ini, L"Vacio", *ventana);
    EXPECT_EQ(ini.ReadString(L"Vacio", L"Margen", L""), L"1");
    // Barra_delgada holds the designed 1, so both keys reading "1" shows that an empty field is
    // written just like a real 1.
    EXPECT_EQ(ini.ReadString(L"Vacio", L"Barra_delgada", L""), L"1");
}

}  // namespace

// Saved under its name with "Guardar configuración", chosen as the start-up preset with
// "Aceptar": the next starts apply it, and "Aceptar" in the preset dialog keeps it as it
// is. The name is the one the file keeps: in quotes as typed, without the blanks around it.
TEST_F(PresetInicial, ANameInQuotesOrWithBlanksAroundItSurvivesRestarts) {
    // Each case pairs the name as typed with the name the file must keep: quotes are kept as they
    // are, and blanks around the name are trimmed.
    const struct {
        std::wstring escrito, guardado;
    } casos[] = {
        {L"\"Cliente\"", L"\"Cliente\""},
        {L"'q'", L"'q'"},
        {L"\"a'", L"\"a'"},
        {L" Mio", L"Mio"},
        {L"Mio ", L"Mio"},
    };
    for (const auto& caso : casos) {
        const std::string contexto = "'" + ToUtf8(caso.escrito) + "'";
        // The folder is removed for each case, so every case begins with a first start that writes
        // kArchivoInicial.
        fs::remove_all(Carpeta());
        Arrancar();
        // 77 differs from the designed 55, so it can be seen again after the restarts only if it
        // was saved in the preset.
        ventana->Edit8->SetText(L"77");
        comandos_prueba::GuardarPresetInicial(respondedor, *ventana, caso.escrito, caso.guardado);
        ASSERT_EQ(TIniFile(RutaPresets()).ReadString(L"Preset", L"Name", L""), caso.guardado) << contexto;
        std::vector<std::wstring> secciones;
        TIniFile(RutaPresets()).ReadSections(secciones);
        // The sections stay in file order, with the new preset after Preset and Default.
        EXPECT_EQ(secciones, (std::vector<std::wstring>{L"Preset", L"Default", caso.guardado})) << contexto;

        // Two restarts, each followed by Aceptar, show that the name Aceptar writes back is read
        // the same way at the next start.
        for (int inicio = 0; inicio < 2; ++inicio) {
            Cerrar();
            Arrancar();
            EXPECT_EQ(ventana->LabelConf->Caption(), caso.guardado) << contexto;
            EXPECT_EQ(ventana->Edit8->Text(), L"77") << contexto;
            // The preset dialog shows it as the start-up preset, and "Aceptar" writes it again.
            respondedor.Luego([&caso](ModalRequest& pedido) {
                auto* dialogo = dynamic_cast<TFPresets*>(pedido.form);
                if (dialogo == nullptr) return int{mrCancel};
                EXPECT_EQ(dialogo->ComboBox1->Text(), caso.guardado);
                ClickWithMouse(*dialogo->BAceptar);
                return dialogo->ModalResult();
            });
            ventana->Guardarconfiguracn1->Click();
            EXPECT_EQ(TIniFile(RutaPresets()).ReadString(L"Preset", L"Name", L""), caso.guardado) << contexto;
        }
        Cerrar();
    }
    // acciones must be empty at the end, so every answer queued with Luego was taken by a window
    // that was shown.
    EXPECT_TRUE(respondedor.acciones.empty());
}
