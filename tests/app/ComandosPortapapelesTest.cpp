// Clipboard, help and view commands: what each puts on the clipboard or hands to the
// desktop, and the cases where it must leave things alone.
#include <gtest/gtest.h>

#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "app/Ajustes.h"
#include "platform/windows/Application.h"
#include "platform/system/Clipboard.h"
#include "platform/system/Clock.h"
#include "platform/system/Text.h"
#include "platform/windows/UserInput.h"
#include "support/AperturasDePrueba.h"
#include "support/DatosDePrueba.h"
#include "support/JuecesDePrueba.h"
#include "support/PortapapelesDePrueba.h"
#include "support/SimboloDePrueba.h"
#include "support/VentanaPrincipal.h"

namespace {

using datos_prueba::EscribirDatosValidos;
using datos_prueba::kDigitos;
namespace portapapeles = portapapeles_prueba;

// Builds the expected digit text for a given 14-character CAI, with the other segments the same as
// the valid data.
std::wstring DigitosConCAI(const std::string& cai) {
    const std::string digitos = simbolo_prueba::ConVerificador("30500010912" "001" "00001" + cai + "20201231");
    return {digitos.begin(), digitos.end()};
}

// A named action for tables of commands; nombre goes into failure messages.
struct Orden {
    const char* nombre;
    std::function<void(TFZorvane&)> dar;
};

// A function-local static, built once on first use. Order matters: the first three copy with
// background and the last three without, which the metafile test reads as i >= 3.
const std::vector<Orden>& OrdenesDeMetafile() {
    static const std::vector<Orden> ordenes{
        {"Metafile", [](TFZorvane& v) { v.Metafile1->Click(); }},
        {"Metafile del menú emergente", [](TFZorvane& v) { v.Confondo1->Click(); }},
        {"Ctrl+M", [](TFZorvane& v) { PressShortCut(v, scCtrl + 'M'); }},
        {"Metafile sin fondo", [](TFZorvane& v) { v.CopiarMetafile2->Click(); }},
        {"Metafile sin fondo del menú emergente", [](TFZorvane& v) { v.Sinfondo1->Click(); }},
        {"Ctrl+Alt+M", [](TFZorvane& v) { PressShortCut(v, scCtrl + scAlt + 'M'); }},
    };
    return ordenes;
}


class ComandosPortapapelesTest : public VentanaPrincipal {
protected:
    void SetUp() override {
        VentanaPrincipal::SetUp();
        SetClockForTests(UnMartes);  // the copy button does not take the focus
    }
    // The held flag is cleared before the base teardown so a test that set it cannot leave the
    // clipboard blocked for later tests.
    void TearDown() override {
        SetClipboardHeldForTests(false);
        VentanaPrincipal::TearDown();
    }

    // A failed ASSERT inside this void helper returns only from the helper and the test carries
    // on. Messages are cleared so each test counts only its own.
    void Generar() {
        EscribirDatosValidos(*ventana);
        ASSERT_TRUE(ventana->BtnVistaPreviaClick(ventana->BtnVistaPrevia.get()));
        ASSERT_EQ(ventana->EditCodigoNumerico->Text(), kDigitos);
        respondedor.vistas.clear();
    }

    void CambiarCAI(const std::string& cai) {
        ventana->FEditCAI->SetText(L"");
        TypeText(*ventana->FEditCAI, std::wstring(cai.begin(), cai.end()));
    }

    // Records each path or address handed to the desktop, in order, in abiertos.
    AperturasDePrueba aperturas;
};

}  // namespace

TEST_F(ComandosPortapapelesTest, SalirClosesTheWindow) {
    ASSERT_TRUE(ventana->Visible());
    ventana->Salir1->Click();
    EXPECT_FALSE(ventana->Visible());
}

TEST_F(ComandosPortapapelesTest, ThePreviewSwitchSetsProportionalScaling) {
    EXPECT_FALSE(ventana->Image1->Proportional());
    ClickWithMouse(*ventana->CheckBox2);
    EXPECT_TRUE(ventana->CheckBox2->Checked());
    EXPECT_TRUE(ventana->Image1->Proportional());
    ClickWithMouse(*ventana->CheckBox2);
    EXPECT_FALSE(ventana->Image1->Proportional());
}

// Tab changes made by the user switch AutoHint: off on tab 1, on on tab 0. Ctrl+G with no data
// fails the CUIT check and moves to tab 0 from code.
TEST_F(ComandosPortapapelesTest, HintsShowOnTheDataTabAndFollowOnlyTheUsersTabChanges) {
    ventana->PageControl1->SelectTabByUser(1);
    EXPECT_FALSE(ventana->StatusBar1->AutoHint());
    ventana->PageControl1->SelectTabByUser(0);
    EXPECT_TRUE(ventana->StatusBar1->AutoHint());
    ventana->PageControl1->SelectTabByUser(1);
    // A failed check brings "Datos" forward from code: the hints stay off.
    PressShortCut(*ventana, scCtrl + 'G');
    ASSERT_EQ(respondedor.vistas.size(), 1u);
    EXPECT_EQ(respondedor.vistas[0].titulo, L"C.U.I.T. inválido");
    EXPECT_EQ(ventana->PageControl1->ActivePageIndex(), 0);
    EXPECT_FALSE(ventana->StatusBar1->AutoHint());
}

TEST_F(ComandosPortapapelesTest, TheDigitsGoToTheClipboardAsText) {
    Generar();
    const Orden ordenes[] = {
        {"botón", [](TFZorvane& v) { ClickWithMouse(*v.BitBtn1); }},
        {"menú", [](TFZorvane& v) { v.Copiarcdigonumrico1->Click(); }},
    };
    for (const Orden& orden : ordenes) {
        // Seeded with other text so that a copy which does nothing stays visible.
        portapapeles::PonerTexto(L"antes");
        orden.dar(*ventana);
        EXPECT_EQ(portapapeles::Texto(), kDigitos) << orden.nombre;
        EXPECT_FALSE(portapapeles::TieneImagen()) << orden.nombre;
    }
    EXPECT_TRUE(respondedor.vistas.empty());
}

// While the clipboard is held, the error comes as a Form rather than a MessageBox, and the
// previous text survives.
TEST_F(ComandosPortapapelesTest, CopyingTheDigitsWhileAnotherProgramHoldsTheClipboardSaysSo) {
    Generar();
    portapapeles::PonerTexto(L"anterior");
    SetClipboardHeldForTests(true);
    ClickWithMouse(*ventana->BitBtn1);
    ASSERT_EQ(respondedor.vistas.size(), 1u);
    EXPECT_EQ(respondedor.vistas[0].tipo, ModalRequest::Kind::Form);
    EXPECT_EQ(respondedor.vistas[0].texto,
              L"Ha ocurrido un error inesperado al intentar copiar el código numérico al Portapapeles.");
    EXPECT_EQ(respondedor.vistas[0].titulo, L"Copiar código numérico");
    EXPECT_EQ(portapapeles::Texto(), L"anterior");
}

// Three routes (menu item, label, F1) each add one entry, in that order.
TEST_F(ComandosPortapapelesTest, TheWebPageAndTheHelpDocumentGoToTheDesktop) {
    ventana->SitioWeb1->Click();
    ClickWithMouse(*ventana->LabelPaginaWeb);
    PressShortCut(*ventana, vkF1);
    const std::wstring ayuda = ExtractFilePath(Application.ExeName()) + L"Ayuda_Zorvane.pdf";
    EXPECT_EQ(aperturas.abiertos, (std::vector<std::wstring>{kPaginaDelProducto, kPaginaDelProducto, ayuda}));
    EXPECT_EQ(ExtractFileName(ayuda), L"Ayuda_Zorvane.pdf");
    EXPECT_NE(ayuda.front(), L'A') << "a full path, beside the executable";
    // Whether the desktop found a viewer or the file is not the program's concern.
    EXPECT_TRUE(respondedor.vistas.empty());
}

// The expected point is the button's lower-left corner plus one pixel across: x = 301 + 1 = 302
// and y = 327 + 27 = 354, in ScrollBox1 client coordinates converted to screen.
TEST_F(ComandosPortapapelesTest, TheCopyMenuOpensAtTheButtonsLowerLeftCorner) {
    ASSERT_EQ(ventana->BtnCopiar->Left(), 301);
    ASSERT_EQ(ventana->BtnCopiar->Top(), 327);
    ASSERT_EQ(ventana->BtnCopiar->Height(), 27);
    ClickWithMouse(*ventana->BtnCopiar);
    int x = 302;
    int y = 354;
    ventana->ScrollBox1->ClientToScreen(x, y);
    EXPECT_EQ(ventana->PopupMenu1->LastPopupX(), x);
    EXPECT_EQ(ventana->PopupMenu1->LastPopupY(), y);
}

TEST_F(ComandosPortapapelesTest, TheBitmapIsThePreviewAsItStands) {
    Generar();
    // Other data typed since: the bitmap copy still takes the preview, drawing nothing.
    CambiarCAI("98765432109876");
    const Orden ordenes[] = {
        {"Bitmap", [](TFZorvane& v) { v.Bitmap1->Click(); }},
        {"Bitmap del menú emergente", [](TFZorvane& v) { v.CopiarBitmap1->Click(); }},
        {"Ctrl+B", [](TFZorvane& v) { PressShortCut(v, scCtrl + 'B'); }},
    };
    for (const Orden& orden : ordenes) {
        portapapeles::PonerTexto(L"antes");
        orden.dar(*ventana);
        ASSERT_TRUE(portapapeles::TieneImagen()) << orden.nombre;
        // The clipboard image equals both the preview and FBitmapSimbolo, and the digits stay
        // kDigitos after the CAI change, so the bitmap copy redraws nothing.
        EXPECT_TRUE(portapapeles::ImagenIgualA(*ventana->Image1->Picture())) << orden.nombre;
        EXPECT_TRUE(portapapeles::ImagenIgualA(*ventana->FBitmapSimbolo)) << orden.nombre;
        EXPECT_FALSE(portapapeles::TieneTexto()) << orden.nombre;
    }
    EXPECT_EQ(ventana->EditCodigoNumerico->Text(), kDigitos);
    EXPECT_TRUE(respondedor.vistas.empty());
}

TEST_F(ComandosPortapapelesTest, TheBitmapOfAnEmptyPreviewEmptiesTheClipboard) {
    const struct {
        const char* caso;
        std::function<void()> preparar;
    } casos[] = {
        {"right after start", [] {}},
        {"after a failed check",
         [this] {
             Generar();
             ventana->Edit1->SetText(L"");
             PressShortCut(*ventana, scCtrl + 'G');
         }},
    };
    for (const auto& caso : casos) {
        caso.preparar();
        ASSERT_FALSE(ventana->Image1->HasPicture()) << caso.caso;
        portapapeles::PonerTexto(L"antes");
        // With an empty preview, Ctrl+B leaves neither an image nor the seeded text, so the
        // clipboard ends up empty.
        PressShortCut(*ventana, scCtrl + 'B');
        EXPECT_FALSE(portapapeles::TieneImagen()) << caso.caso;
        EXPECT_FALSE(portapapeles::TieneTexto()) << caso.caso;
    }
}

TEST_F(ComandosPortapapelesTest, TheMetafileCommandsDrawTheCurrentDataAndCopyTheMetafile) {
    Generar();
    // A different CAI for each command, so each copy proves that it redrew with the current data.
    const std::string cais[] = {"11111111111111", "22222222222222", "33333333333333",
                                "44444444444444", "55555555555555", "66666666666666"};
    for (std::size_t i = 0; i < OrdenesDeMetafile().size(); ++i) {
        const Orden& orden = OrdenesDeMetafile()[i];
        const bool sinFondo = i >= 3;
        CambiarCAI(cais[i]);
        portapapeles::PonerTexto(L"antes");
        orden.dar(*ventana);
        EXPECT_TRUE(respondedor.vistas.empty()) << orden.nombre;
        EXPECT_EQ(ventana->EditCodigoNumerico->Text(), DigitosConCAI(cais[i])) << orden.nombre;
        // FSinFondo reads false after every command, so the choice of no background does not
        // outlast the copy.
        EXPECT_FALSE(ventana->FSinFondo) << orden.nombre;

        // The same bytes are offered under both EMF formats and match the stored metafile.
        const auto emf = portapapeles::Bytes("image/emf");
        EXPECT_EQ(emf, ventana->FMetafileSimbolo->Bytes()) << orden.nombre;
        EXPECT_EQ(portapapeles::Bytes("image/x-emf"), emf) << orden.nombre;
        EXPECT_FALSE(portapapeles::TieneTexto()) << orden.nombre;
        const jueces::LecturaEmf lectura = jueces::LeerEmf(emf);
        EXPECT_TRUE(lectura.leida) << orden.nombre;
        // Every copy draws 109 black fills, and white fills appear only when the background is
        // kept.
        EXPECT_EQ(lectura.rellenosNegros, 109) << orden.nombre;
        EXPECT_EQ(lectura.rellenosBlancos > 0, !sinFondo) << orden.nombre << ": " << lectura.rellenosBlancos;
        const std::wstring digitos = DigitosConCAI(cais[i]);
        EXPECT_NE(lectura.svg.find(std::string(digitos.begin(), digitos.end())), std::string::npos) << orden.nombre;
    }
}

TEST_F(ComandosPortapapelesTest, TheMetafileCommandsDoNothingBeforeTheFirstRendering) {
    for (const Orden& orden : OrdenesDeMetafile()) {
        portapapeles::PonerTexto(L"antes");
        orden.dar(*ventana);
        EXPECT_EQ(portapapeles::Texto(), L"antes") << orden.nombre;
        EXPECT_FALSE(ventana->FSinFondo) << orden.nombre;
        // FMetafileSimbolo stays null because no drawing has happened yet.
        EXPECT_EQ(ventana->FMetafileSimbolo, nullptr) << orden.nombre;
    }
    EXPECT_TRUE(respondedor.vistas.empty());
}

// A rendering stopped by a check leaves the metafile of the earlier data: copying it would
// put another voucher's code on the clipboard.
TEST_F(ComandosPortapapelesTest, TheMetafileCommandsCopyNothingWhenTheRenderingStops) {
    const struct {
        const char* caso;
        std::function<void(TFZorvane&)> estropear;
        std::function<void(TFZorvane&)> reparar;
        const wchar_t* titulo;
    } casos[] = {
        {"a failed check", [](TFZorvane& v) { v.Edit1->SetText(L""); },
         [](TFZorvane& v) { TypeText(*v.Edit1, L"30500010912"); }, L"C.U.I.T. inválido"},
        {"an empty size field", [](TFZorvane& v) { v.Edit7->SetText(L""); },
         [](TFZorvane& v) { TypeText(*v.Edit7, L"22"); }, L"Datos incompletos"},
    };
    Generar();
    for (const auto& caso : casos) {
        caso.estropear(*ventana);
        for (const Orden& orden : OrdenesDeMetafile()) {
            // Cleared for each command, so each one must raise exactly one message on its own.
            respondedor.vistas.clear();
            portapapeles::PonerTexto(L"antes");
            orden.dar(*ventana);
            ASSERT_EQ(respondedor.vistas.size(), 1u) << caso.caso << ", " << orden.nombre;
            EXPECT_EQ(respondedor.vistas[0].titulo, caso.titulo) << caso.caso << ", " << orden.nombre;
            EXPECT_EQ(portapapeles::Texto(), L"antes") << caso.caso << ", " << orden.nombre;
            EXPECT_FALSE(ventana->FSinFondo) << caso.caso << ", " << orden.nombre;
        }
        // Puts the field back before the next case, so only one cause of stopping is active at a
        // time.
        caso.reparar(*ventana);
    }
}

TEST_F(ComandosPortapapelesTest, ARenderingThatFailsLeavesTheMetafileWithItsBackgroundNextTime) {
    Generar();
    ventana->FAltura = 1'000'000;  // more than the bitmap may take
    portapapeles::PonerTexto(L"antes");
    PressShortCut(*ventana, scCtrl + scAlt + 'M');
    ASSERT_EQ(respondedor.vistas.size(), 1u);
    EXPECT_EQ(respondedor.vistas[0].tipo, ModalRequest::Kind::MessageBox);
    // rfind from position 0 returning 0 means the message starts with this prefix.
    EXPECT_EQ(respondedor.vistas[0].texto.rfind(L"No hay memoria suficiente", 0), 0u) << respondedor.vistas[0].texto;
    // FSinFondo is back to false even though the rendering failed.
    EXPECT_FALSE(ventana->FSinFondo);
    EXPECT_EQ(portapapeles::Texto(), L"antes");

    ventana->FAltura = 55;
    // Ctrl+M copies with background, shown by white fills greater than 0.
    PressShortCut(*ventana, scCtrl + 'M');
    EXPECT_GT(jueces::LeerEmf(portapapeles::Bytes("image/emf")).rellenosBlancos, 0);
}
