// The About box: its layout, the running executable's version and the link to the maker.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QWidget>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/AboutBox.h"
#include "app/Ajustes.h"
#include "platform/windows/Application.h"
#include "platform/graphics/PictureTestSupport.h"
#include "platform/windows/UserInput.h"
#include "support/AperturasDePrueba.h"
#include "support/VentanaPrincipal.h"
#include "support/VersionDePrueba.h"

namespace {

// Set by the test that runs a copy of this program whose record says otherwise.
std::wstring VersionEsperada() {
    // A copy started by the other-build test sets this variable. Its bytes are widened one by one
    // into wchar_t, which gives the right text for plain ASCII such as dotted digits.
    const char* dada = std::getenv("ZORVANE_VERSION_ESPERADA");
    if (dada != nullptr) return std::wstring(dada, dada + std::char_traits<char>::length(dada));
    return version_prueba::TextoDe(version_prueba::VersionDelProyecto());
}

// Builds a font from the five fields the layout checks compare. Quality is left at its default
// unless a check asks for another.
TFont Fuente(const wchar_t* nombre, int altura, TFontStyles estilo, TColor color,
             TFontQuality calidad = TFontQuality::fqDefault) {
    TFont fuente;
    fuente.Name = nombre;
    fuente.Height = altura;
    fuente.Style = estilo;
    fuente.Color = color;
    fuente.Quality = calidad;
    return fuente;
}

struct Lugar {
    int left, top, width, height;
};

// A width of 0 means only the position is checked, as for labels whose size follows their text.
// Height is then not checked either.
void EsperarLugar(const TControl& control, const Lugar& lugar, const char* nombre) {
    EXPECT_EQ(control.Left(), lugar.left) << nombre;
    EXPECT_EQ(control.Top(), lugar.top) << nombre;
    if (lugar.width > 0) {
        EXPECT_EQ(control.Width(), lugar.width) << nombre;
        EXPECT_EQ(control.Height(), lugar.height) << nombre;
    }
}

}  // namespace

// Each of the four numbers prints in full decimal, zeros included, joined by dots. 65535 is the
// largest case.
TEST(TextoVersion, JoinsTheFourNumbersInFull) {
    const struct {
        VersionArchivo version;
        const wchar_t* texto;
    } casos[] = {
        {{L"", 2, 5, 0, 17}, L"2.5.0.17"},
        {{L"", 0, 0, 0, 0}, L"0.0.0.0"},
        {{L"", 1, 0, 0, 0}, L"1.0.0.0"},
        {{L"", 65535, 10, 65535, 100}, L"65535.10.65535.100"},
    };
    for (const auto& caso : casos) EXPECT_EQ(TextoVersion(caso.version), caso.texto);
}

TEST(LeerVersionArchivo, ReadsTheRunningExecutable) {
    // The filler name and numbers show that the call overwrites the fields instead of leaving what
    // was there.
    VersionArchivo version{L"otro", 9, 9, 9, 9};
    LeerVersionArchivo(version);
    EXPECT_EQ(version.NombreArchivo, Application.ExeName());
    EXPECT_FALSE(version.NombreArchivo.empty());
    EXPECT_EQ(L"Versión " + TextoVersion(version), L"Versión " + VersionEsperada());
}

// The panel's outer bevel is lowered and its inner one raised: whichever of the two is
// light on a side, the other shadows it, so the frame shows on all four sides of the light
// window. A side shows when one of its two outermost lines is darker than the window.
TEST(AboutBox, ThePanelFrameShowsOnAllFourSides) {
    const TAboutBox caja(nullptr);
    QWidget* panel = caja.Panel1->Widget();
    const QImage foto = panel->grab().toImage();
    // The window colour is 0xF7F6F8 as a TColor, with red in the low byte, so in Qt it is
    // QColor(0xF8, 0xF6, 0xF7). Its grey level is the baseline.
    const int ventana = qGray(QColor(0xF8, 0xF6, 0xF7).rgb());
    const int ancho = foto.width();
    const int alto = foto.height();
    // A line of the side is shadowed when every pixel along it (its ends left out) is darker.
    const auto sombreada = [&](int x0, int y0, int dx, int dy, int largo) {
        // Two pixels at each end are skipped, where the side meets the perpendicular ones. A pixel
        // counts as shadow only when its grey is at least 40 below the window's.
        for (int i = 2; i < largo - 2; ++i) {
            if (qGray(foto.pixel(x0 + dx * i, y0 + dy * i)) > ventana - 40) return false;
        }
        return true;
    };
    const struct {
        const char* lado;
        bool visto;
    } lados[] = {
        {"top", sombreada(0, 0, 1, 0, ancho) || sombreada(0, 1, 1, 0, ancho)},
        {"left", sombreada(0, 0, 0, 1, alto) || sombreada(1, 0, 0, 1, alto)},
        {"bottom", sombreada(0, alto - 1, 1, 0, ancho) || sombreada(0, alto - 2, 1, 0, ancho)},
        {"right", sombreada(ancho - 1, 0, 0, 1, alto) || sombreada(ancho - 2, 0, 0, 1, alto)},
    };
    for (const auto& lado : lados) EXPECT_TRUE(lado.visto) << lado.lado;
}

TEST(AboutBox, ShowsTheVersionOfTheRunningExecutable) {
    const TAboutBox caja(nullptr);
    EXPECT_EQ(caja.LVersion->Caption(), L"Versión " + VersionEsperada());
}

// A copy of this program whose record is changed or wiped shows what the copy carries.
TEST(AboutBox, AnotherBuildOfTheProgramShowsItsOwnVersion) {
    picture_test::ScratchFolder carpeta;
    const std::filesystem::path esta = Application.ExeName();
    const auto registro = version_prueba::RegistroEn(esta, carpeta.Path());
    // The version record is 24 bytes, and the copies below overwrite exactly that span.
    ASSERT_EQ(registro.size(), 24u);
    const auto contenido = picture_test::ReadBytes(esta);
    // The first place those 24 bytes appear in the executable is taken as the record. The test
    // stops if they are absent.
    const auto lugar = std::search(contenido.begin(), contenido.end(), registro.begin(), registro.end());
    ASSERT_NE(lugar, contenido.end());
    const auto desde = static_cast<std::size_t>(lugar - contenido.begin());

    const struct {
        std::vector<std::uint8_t> registro;
        const char* version;
    } casos[] = {
        {std::vector<std::uint8_t>(24, 0), "0.0.0.0"},  // no record at all
        {{registro.begin(), registro.begin() + 16}, "65535.0.65535.17"},
    };
    // Taken by value because the case table is const and the 16-byte case is lengthened in place.
    for (auto caso : casos) {
        if (caso.registro.size() == 16) caso.registro.insert(caso.registro.end(), {0xFF, 0xFF, 0, 0, 0xFF, 0xFF, 17, 0});
        // Each case patches a fresh copy of the original bytes, so one case's record never leaks
        // into the next.
        auto copia = contenido;
        std::copy(caso.registro.begin(), caso.registro.end(), copia.begin() + static_cast<std::ptrdiff_t>(desde));
        const auto programa = carpeta.Path() / "copia";
        version_prueba::EscribirBytes(programa, copia);
        // The bytes are written as a plain file, and this makes the copy executable for its owner.
        std::filesystem::permissions(programa, std::filesystem::perms::owner_all);
        // The copy runs only the version test, with the expected text passed in the environment.
        // Passing needs both exit code 0 and gtest's line saying one test passed.
        const auto corrida = picture_test::RunTool("ZORVANE_VERSION_ESPERADA=" + std::string(caso.version) + " '" +
                                                   programa.string() +
                                                   "' --gtest_filter=AboutBox.ShowsTheVersionOfTheRunningExecutable");
        EXPECT_EQ(corrida.exitCode, 0) << corrida.output;
        EXPECT_NE(corrida.output.find("[  PASSED  ] 1 test."), std::string::npos) << corrida.output;
    }
}

TEST_F(VentanaPrincipal, AcercaDeShowsTheAboutBoxOwnedByTheWindowWithItsLayout) {
    AperturasDePrueba aperturas;
    bool revisada = false;
    // The handler answers the next modal form, and the value it returns ends that form's modal
    // run.
    respondedor.Luego([&](ModalRequest& request) {
        auto* caja = dynamic_cast<TAboutBox*>(request.form);
        if (caja == nullptr) {
            ADD_FAILURE() << "not the About box";
            // Any other form is cancelled so the test does not hang on it.
            return int{mrCancel};
        }
        EXPECT_EQ(caja->Owner(), ventana);
        EXPECT_EQ(caja->Caption(), L"Acerca de Zorvane");
        EXPECT_EQ(caja->ClientWidth(), 456);
        EXPECT_EQ(caja->ClientHeight(), 265);
        EXPECT_EQ(caja->Color(), 0xF7F6F8u);
        EXPECT_EQ(caja->Font(), Fuente(L"MS Sans Serif", -11, 0, clWindowText));

        EsperarLugar(*caja->Panel1, {8, 14, 440, 214}, "Panel1");
        EsperarLugar(*caja->ProgramIcon, {11, 18, 105, 97}, "ProgramIcon");
        EsperarLugar(*caja->Bevel1, {11, 16, 105, 99}, "Bevel1");
        EsperarLugar(*caja->ProductName, {136, 11, 0, 0}, "ProductName");
        EsperarLugar(*caja->LVersion, {136, 38, 0, 0}, "LVersion");
        EsperarLugar(*caja->Label1, {136, 102, 0, 0}, "Label1");
        EsperarLugar(*caja->Comments, {43, 136, 332, 39}, "Comments");
        EsperarLugar(*caja->OKButton, {373, 233, 75, 25}, "OKButton");
        // All six of these sit on the panel, while the OK button sits directly on the form.
        for (const TControl* control : std::initializer_list<const TControl*>{
                 caja->ProgramIcon.get(), caja->Bevel1.get(), caja->ProductName.get(), caja->LVersion.get(),
                 caja->Label1.get(), caja->Comments.get()}) {
            EXPECT_EQ(control->Parent(), caja->Panel1.get());
        }
        EXPECT_EQ(caja->OKButton->Parent(), caja);
        EXPECT_TRUE(caja->ProgramIcon->HasPicture());

        EXPECT_EQ(caja->ProductName->Caption(), L"Zorvane");
        EXPECT_EQ(caja->ProductName->Font(),
                  Fuente(L"Segoe UI", -13, fsBold, clWindowText, TFontQuality::fqClearTypeNatural));
        EXPECT_EQ(caja->LVersion->Caption(), L"Versión " + VersionEsperada());
        EXPECT_EQ(caja->LVersion->Font(), Fuente(L"Segoe UI", -11, 0, clBlack));
        EXPECT_EQ(caja->Label1->Caption(), L"www.velmora.com.ar");
        EXPECT_EQ(caja->Label1->Font(), Fuente(L"Segoe UI", -11, fsUnderline, clNavy));
        EXPECT_EQ(caja->Comments->Caption(),
                  L"Velmora - Códigos de Barras AFIP - \"Código Entrelazado 2 de 5 (Interleaved 2 of 5 ITF)\". De "
                  L"acuerdo con la Resolución General AFIP N° 4290/2018, publicada el 3/08/2018");
        EXPECT_EQ(caja->Comments->Font(), Fuente(L"Segoe UI Semilight", -11, fsItalic, clBlack));
        EXPECT_EQ(caja->OKButton->Caption(), L"OK");
        EXPECT_EQ(caja->OKButton->ModalResult(), mrOk);

        // The link opens the maker's site and leaves the box open.
        ClickWithMouse(*caja->Label1);
        // One click records exactly one opening of the site and sets no modal result.
        EXPECT_EQ(aperturas.abiertos, std::vector<std::wstring>{kSitioDelFabricante});
        EXPECT_EQ(caja->ModalResult(), mrNone);
        // The OK button's mrOk becomes the box's modal result, and returning it ends the box.
        caja->OKButton->Click();
        revisada = true;
        return caja->ModalResult();
    });
    // The handler runs inside this click, so revisada is already set when the click returns.
    ventana->AcercadeCdigodeBarrasInterleaved2of51->Click();
    EXPECT_TRUE(revisada);
    // Only the About box was shown, with its own title.
    ASSERT_EQ(respondedor.vistas.size(), 1u);
    EXPECT_EQ(respondedor.vistas[0].titulo, L"Acerca de Zorvane");
}
