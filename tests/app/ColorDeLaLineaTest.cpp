// The line's colour chosen in the real font dialog, followed through everything it paints
// (preview, bitmap, PNG file, both metafiles) into the presets file and through a restart.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPalette>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>

#include "code/Utiles.h"
#include "platform/graphics/PictureTestSupport.h"
#include "platform/system/IniFile.h"
#include "platform/system/Text.h"
#include "presets/Loadpreset.h"
#include "support/ComandosDePrueba.h"
#include "support/DatosDePrueba.h"
#include "support/DialogoFuenteDePrueba.h"
#include "support/JuecesDePrueba.h"
#include "support/SimboloDePrueba.h"
#include "support/VentanaPrincipal.h"

namespace {

namespace fs = std::filesystem;
using namespace dialogo_fuente;

constexpr std::uint32_t EMR_SETTEXTCOLOR = 24;
constexpr std::uint32_t EMR_CREATEBRUSHINDIRECT = 39;
constexpr TColor kRojo = 0x0000FF;

fs::path CarpetaVelmora() { return ToUtf8(CarpetaDatosComunes() + L"/Velmora"); }

class ColorDeLaLinea : public VentanaPrincipal {
protected:
    // Every test starts as on a first run and leaves no presets file to the next one.
    void SetUp() override {
        fs::remove_all(CarpetaVelmora());
        VentanaPrincipal::SetUp();
        SetClockForTests(UnMartes);
    }
    void TearDown() override {
        VentanaPrincipal::TearDown();
        fs::remove_all(CarpetaVelmora());
    }

    void Reiniciar() {
        Application.ReleaseMainForm();
        FZorvane = nullptr;
        VentanaPrincipal::SetUp();
    }

    void Generar() {
        datos_prueba::EscribirDatosValidos(*ventana);
        ClickWithMouse(*ventana->BtnVistaPrevia);
        ASSERT_TRUE(ventana->FBitmapSimbolo) << "the symbol was drawn";
    }

    // "Guardar imagen como..." with the name and file type given to the save dialog.
    fs::path GuardarComo(const std::string& nombre, int tipo) {
        const fs::path archivo = carpeta.Path() / nombre;
        respondedor.Luego([archivo, tipo](ModalRequest& request) {
            EXPECT_EQ(request.kind, ModalRequest::Kind::SaveDialog);
            request.fileName = FromUtf8(archivo.string());
            request.filterIndex = tipo;
            return IDOK;
        });
        ventana->Guardarcomo1->Click();
        return archivo;
    }

    // The colour the dialog shows as chosen when it opens; closed with Escape.
    std::wstring ColorQueMuestraElDialogo() {
        std::wstring color;
        EnElDialogoReal(respondedor, [&color](QDialog& dialogo) {
            color = Leer(dialogo).color;
            Escape(dialogo);
        });
        ClickWithMouse(*ventana->BtnFuente);
        return color;
    }

    picture_test::ScratchFolder carpeta;
};

// The line's rows of the picture hold the same glyph pixels as in the picture drawn before in
// black, now in the colour; the rows above them (the bars) are as they were.
void EsperarLineaDeColor(const TBitmap& enNegro, const TBitmap& pintado, int primeraFilaDeLinea, TColor color) {
    ASSERT_EQ(pintado.Width(), enNegro.Width());
    ASSERT_EQ(pintado.Height(), enNegro.Height());
    int pixelesDeLetra = 0;
    for (int y = 0; y < pintado.Height(); ++y) {
        for (int x = 0; x < pintado.Width(); ++x) {
            const TColor antes = enNegro.Pixel(x, y);
            const TColor ahora = pintado.Pixel(x, y);
            if (y >= primeraFilaDeLinea && antes == clBlack) {
                ASSERT_EQ(ahora, color) << x << ", " << y << ": a pixel of the digits";
                ++pixelesDeLetra;
            } else {
                ASSERT_EQ(ahora, antes) << x << ", " << y << ": the bars and the background stay";
            }
        }
    }
    EXPECT_GT(pixelesDeLetra, 200) << "the 42 digits are drawn";
}

// The desktop's colour of a role, as a TColor.
TColor DelEscritorio(QPalette::ColorRole papel, QPalette::ColorGroup grupo = QPalette::Active) {
    const QColor color = QGuiApplication::palette().color(grupo, papel);
    return TColor(color.red() | color.green() << 8 | color.blue() << 16);
}

// The colour emf2svg gives the text that the metafile draws.
std::string ColorDelTextoEnSvg(const std::string& svg) {
    const std::size_t texto = svg.find("<text");
    if (texto == std::string::npos) return "(no text)";
    const std::string etiqueta = svg.substr(texto, svg.find('>', texto) - texto);
    const std::size_t relleno = etiqueta.find("fill=\"");
    return relleno == std::string::npos ? "(no fill)" : etiqueta.substr(relleno + 6, 7);
}

}  // namespace

TEST_F(ColorDeLaLinea, RedFromTheDialogPaintsTheLineEverywhereAndComesBackAfterARestart) {
    Generar();
    TBitmap enNegro;
    enNegro.Assign(*ventana->FBitmapSimbolo);
    const int primeraFilaDeLinea = ventana->FAltura + 2;

    EnElDialogoReal(respondedor, [](QDialog& dialogo) {
        ElegirColor(dialogo, QStringLiteral("Rojo"));
        Enter(dialogo);
    });
    ClickWithMouse(*ventana->BtnFuente);
    EXPECT_EQ(ventana->FontDialog1.Font.Color, kRojo);

    // Redrawn at once: the bitmap and the preview.
    EsperarLineaDeColor(enNegro, *ventana->FBitmapSimbolo, primeraFilaDeLinea, kRojo);
    EXPECT_TRUE(simbolo_prueba::MismosPixeles(*ventana->Image1->Picture(), *ventana->FBitmapSimbolo));

    // The PNG file, read back by libpng.
    const fs::path png = GuardarComo("roja.png", 1);
    simbolo_prueba::EsperarPngDelBitmap(picture_test::ReadBytes(png), *ventana->FBitmapSimbolo);

    // Both metafiles set the text colour to red, and emf2svg draws the digits red.
    for (const auto& [nombre, tipo] : {std::pair("con-fondo.emf", 2), std::pair("sin-fondo.emf", 3)}) {
        const std::vector<std::uint8_t> bytes = picture_test::ReadBytes(GuardarComo(nombre, tipo));
        const auto colores = simbolo_prueba::DeTipo(simbolo_prueba::RegistrosEmf(bytes), EMR_SETTEXTCOLOR);
        ASSERT_EQ(colores.size(), 1u) << nombre;
        EXPECT_EQ(colores[0].U32(8), kRojo) << nombre;
        const jueces::LecturaEmf lectura = jueces::LeerEmf(bytes);
        EXPECT_TRUE(lectura.leida) << nombre;
        EXPECT_EQ(ColorDelTextoEnSvg(lectura.svg), "#FF0000") << nombre;
    }

    // Kept as the start-up preset and brought back by the next start.
    comandos_prueba::GuardarPresetInicial(respondedor, *ventana, L"Línea roja");
    EXPECT_EQ(TIniFile(RutaPresets()).ReadString(L"Línea roja", L"Font_color", L""), L"255");
    const auto conRojo = std::make_unique<TBitmap>();
    conRojo->Assign(*ventana->FBitmapSimbolo);
    Reiniciar();
    EXPECT_EQ(ventana->LabelConf->Caption(), L"Línea roja");
    EXPECT_EQ(ventana->FontDialog1.Font.Color, kRojo);
    EXPECT_EQ(ColorQueMuestraElDialogo(), L"Rojo");
    Generar();
    EXPECT_TRUE(simbolo_prueba::MismosPixeles(*ventana->FBitmapSimbolo, *conRojo));
    EXPECT_TRUE(respondedor.acciones.empty());
}

// A presets file written by hand may give the line a colour that is none of the sixteen: the
// dialog shows it as an entry of its own, and "Aceptar" keeps it for the picture and the file.
TEST_F(ColorDeLaLinea, AHandWrittenColourOfNoNameIsShownAndKept) {
    TIniFile(RutaPresets()).WriteString(L"Default", L"Font_color", L"0x123456");
    Reiniciar();
    ASSERT_EQ(ventana->FontDialog1.Font.Color, 0x123456u);

    Vista vista;
    EnElDialogoReal(respondedor, [&vista](QDialog& dialogo) {
        vista = Leer(dialogo);
        Enter(dialogo);
    });
    ClickWithMouse(*ventana->BtnFuente);
    EXPECT_EQ(vista.color, L"Personalizado");
    EXPECT_EQ(vista.colores.size(), 17u);
    EXPECT_EQ(ventana->FontDialog1.Font.Color, 0x123456u);

    Generar();
    const TBitmap& bitmap = *ventana->FBitmapSimbolo;
    int pixelesDeLetra = 0;
    for (int y = ventana->FAltura + 2; y < bitmap.Height(); ++y) {
        for (int x = 0; x < bitmap.Width(); ++x) {
            const TColor color = bitmap.Pixel(x, y);
            ASSERT_TRUE(color == clWhite || color == 0x123456u) << x << ", " << y << ": " << std::hex << color;
            if (color == 0x123456u) ++pixelesDeLetra;
        }
    }
    EXPECT_GT(pixelesDeLetra, 200) << "the 42 digits are drawn";

    comandos_prueba::GuardarPresetInicial(respondedor, *ventana, L"A mano");
    EXPECT_EQ(TIniFile(RutaPresets()).ReadString(L"A mano", L"Font_color", L""), std::to_wstring(0x123456));
}

// Colour keys written by hand as system colours (0xFF in the top byte, the colour's index in
// the low one): the picture is drawn in the desktop's colours of those roles everywhere, and
// saving the options again keeps the keys as they were written.
TEST_F(ColorDeLaLinea, SystemColoursOfTheFileAreDrawnInTheDesktopsColoursAndKeptAsWritten) {
    const struct {
        const wchar_t* clave;
        int valor;
        TColor pintado;
    } claves[] = {
        {L"Font_color", -16777203, DelEscritorio(QPalette::Highlight)},
        {L"Barra_negra", -16777199, DelEscritorio(QPalette::Text, QPalette::Disabled)},  // grey text
        {L"Barra_blanca", -16777192, DelEscritorio(QPalette::ToolTipBase)},  // the hints' background
    };
    const TColor linea = claves[0].pintado;
    const TColor barras = claves[1].pintado;
    const TColor fondo = claves[2].pintado;
    ASSERT_EQ((std::set<TColor>{linea, barras, fondo, clBlack}).size(), 4u) << "the desktop tells them apart";
    for (const auto& clave : claves) TIniFile(RutaPresets()).WriteInteger(L"Default", clave.clave, clave.valor);
    Reiniciar();
    Generar();

    // The bitmap: the background, the first bar, and the line in nothing but its colour on the background.
    const TBitmap& bitmap = *ventana->FBitmapSimbolo;
    EXPECT_EQ(bitmap.Pixel(0, 0), fondo);
    EXPECT_EQ(bitmap.Pixel(ventana->FMargen, 4), barras);
    EXPECT_EQ(bitmap.Pixel(ventana->FMargen - 1, 4), fondo);
    int pixelesDeLetra = 0;
    for (int y = ventana->FAltura + 2; y < bitmap.Height(); ++y) {
        for (int x = 0; x < bitmap.Width(); ++x) {
            const TColor color = bitmap.Pixel(x, y);
            ASSERT_TRUE(color == fondo || color == linea) << x << ", " << y << ": " << std::hex << color;
            if (color == linea) ++pixelesDeLetra;
        }
    }
    EXPECT_GT(pixelesDeLetra, 200) << "the 42 digits are drawn";
    EXPECT_TRUE(simbolo_prueba::MismosPixeles(*ventana->Image1->Picture(), bitmap));

    // The PNG file holds the bitmap's pixels; the metafile carries the same colours as plain RGB.
    simbolo_prueba::EsperarPngDelBitmap(picture_test::ReadBytes(GuardarComo("sistema.png", 1)), bitmap);
    const auto registros = simbolo_prueba::RegistrosEmf(picture_test::ReadBytes(GuardarComo("sistema.emf", 2)));
    const auto colores = simbolo_prueba::DeTipo(registros, EMR_SETTEXTCOLOR);
    ASSERT_EQ(colores.size(), 1u);
    EXPECT_EQ(colores[0].U32(8), linea);
    std::set<TColor> pinceles;
    for (const auto& pincel : simbolo_prueba::DeTipo(registros, EMR_CREATEBRUSHINDIRECT)) pinceles.insert(pincel.U32(16));
    EXPECT_EQ(pinceles, (std::set<TColor>{barras, fondo}));

    // Saved again under a new name, the keys read as they were written.
    comandos_prueba::GuardarPresetInicial(respondedor, *ventana, L"Del escritorio");
    for (const auto& clave : claves) {
        EXPECT_EQ(TIniFile(RutaPresets()).ReadString(L"Del escritorio", clave.clave, L""), std::to_wstring(clave.valor))
            << ToUtf8(clave.clave);
    }
    EXPECT_TRUE(respondedor.acciones.empty());
}
