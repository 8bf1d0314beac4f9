// The main window as it stands after start-up.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFontInfo>
#include <QMenu>
#include <QMenuBar>

#include <stdexcept>

#include "app/ConstructorProtegido.h"
#include "code/TablaPatrones.h"
#include "platform/system/Exceptions.h"
#include "platform/system/Screen.h"
#include "platform/windows/UserInput.h"
#include "support/TintaDePrueba.h"
#include "support/VentanaPrincipal.h"

// Checks the state right after construction: the fields behind the Opciones page (FBarraDelgada,
// FBarraGruesa, FMargen, FAltura) agree with the texts of Edit5 to Edit8, the image fields are
// still null and the data count as modified before any generation.
TEST_F(VentanaPrincipal, StartsWithItsDefaults) {
    EXPECT_EQ(ventana->Caption(),
              L"Velmora - Códigos de barras AFIP - \"Código Entrelazado 2 de 5 ( Interleaved 2 of 5 ITF)\"");
    EXPECT_TRUE(ventana->FDatosModificados);
    EXPECT_FALSE(ventana->FSinFondo);
    EXPECT_EQ(ventana->FBitmapSimbolo, nullptr);
    EXPECT_EQ(ventana->FPngSimbolo, nullptr);
    EXPECT_EQ(ventana->FMetafileSimbolo, nullptr);
    EXPECT_EQ(ventana->EditCodigoNumerico->Text(), L"");
    EXPECT_EQ(ventana->FBarraDelgada, 1);
    EXPECT_EQ(ventana->FBarraGruesa, 3);
    EXPECT_EQ(ventana->FMargen, 22);
    EXPECT_EQ(ventana->FAltura, 55);
    EXPECT_EQ(ventana->FAnchoSimbolo, 369);
    EXPECT_EQ(ventana->FNombreImagen, L"Sin título");
    EXPECT_EQ(ventana->FBarraNegra, 0x000000u);
    EXPECT_EQ(ventana->FBarraBlanca, 0xFFFFFFu);
    EXPECT_TRUE(ventana->FDigitosCUIT.empty());
    EXPECT_TRUE(ventana->FCodigoNumerico.empty());
    EXPECT_TRUE(ventana->FPatrones.empty());
    // The pattern table must hold exactly ten entries, one per digit 0 to 9, each equal to
    // kPatronesPorDigito at that digit; the ASSERT keeps the loop from reading past a shorter
    // table.
    ASSERT_EQ(ventana->FTablaPatrones.size(), 10u);
    for (int digito = 0; digito < 10; ++digito) EXPECT_EQ(ventana->FTablaPatrones[digito], kPatronesPorDigito[digito]);
    EXPECT_EQ(ventana->PageControl1->ActivePageIndex(), 0);
    EXPECT_EQ(ventana->ComboBox1->ItemIndex(), 0);
    // FEditCAI is made at run time, so it is checked non-null before its text is read.
    ASSERT_NE(ventana->FEditCAI, nullptr);
    EXPECT_EQ(ventana->FEditCAI->Text(), L"");
    EXPECT_EQ(ventana->Edit5->Text(), L"1");
    EXPECT_EQ(ventana->Edit6->Text(), L"3");
    EXPECT_EQ(ventana->Edit7->Text(), L"22");
    EXPECT_EQ(ventana->Edit8->Text(), L"55");
    EXPECT_TRUE(ventana->CheckBoxCodNumerico->Checked());
    EXPECT_FALSE(ventana->CheckBox2->Checked());
    EXPECT_EQ(ventana->LabelConf->Caption(), L"Default");
    EXPECT_EQ(ventana->FontDialog1.Font.Name, L"Tahoma");
    EXPECT_EQ(ventana->FontDialog1.Font.Height, -16);
    EXPECT_EQ(ventana->FontDialog1.Font.Color, clBlack);
    EXPECT_EQ(ventana->FontDialog1.Font.Quality, TFontQuality::fqNonAntialiased);
    EXPECT_EQ(ventana->SavePictureDialog1.DefaultExt, L"png");
    EXPECT_EQ(ventana->SavePictureDialog1.FileName, L"Sin título");
    EXPECT_EQ(ventana->SavePictureDialog1.FilterIndex, 1);
    EXPECT_EQ(ventana->SavePictureDialog1.Filter,
              L"Portable Network Graphics (*.png)|*.png|Enhanced Metafile (*.emf)|*.emf|"
              L"Enhanced Metafile - Sin fondo (*.emf)|*.emf");
    // No message box or modal form may have been raised during start-up.
    EXPECT_TRUE(respondedor.vistas.empty());
}

TEST_F(VentanaPrincipal, StandsAtItsPlaceAndFitsTheScreen) {
    const ScreenSize pantalla = PrimaryScreenSize();
    EXPECT_EQ(ventana->Left(), 200);
    EXPECT_EQ(ventana->Top(), 135);
    // Width and height are the designed 883 by 656 cut down to the primary screen: on an 800 by
    // 600 screen the window would be 800 by 600.
    EXPECT_EQ(ventana->Width(), std::min(883, pantalla.widthPx));
    EXPECT_EQ(ventana->Height(), std::min(656, pantalla.heightPx));
}

TEST_F(VentanaPrincipal, HoldsTheSeventyFourVoucherTypesInOrder) {
    // Items are sampled, not all read: indexes 59 and 60 show the jump from code 091 to 150, and
    // from there the code is followed by one space instead of two.
    ASSERT_EQ(ventana->ComboBox1->ItemCount(), 74);
    EXPECT_EQ(ventana->ComboBox1->Item(0), L"001.  Facturas A");
    EXPECT_EQ(ventana->ComboBox1->Item(10), L"011.  Factura C");
    EXPECT_EQ(ventana->ComboBox1->Item(59), L"091.  Remito R");
    EXPECT_EQ(ventana->ComboBox1->Item(60), L"150. Liquidación de Compra Primaria para el Sector Tabacalero A");
    EXPECT_EQ(ventana->ComboBox1->Item(73), L"213. Nota de Crédito Electrónica MiPyME (FCE) C");
}

TEST_F(VentanaPrincipal, ControlsStandWhereTheDesignPutsThem) {
    const struct {
        TControl* control;
        int left, top, width, height;
    } casos[] = {
        {ventana->Edit1.get(), 184, 24, 97, 24},       {ventana->ComboBox1.get(), 184, 66, 505, 22},
        {ventana->EPtoVenta.get(), 184, 108, 43, 24},  {ventana->FEditCAI.get(), 184, 150, 106, 24},
        {ventana->Edit4.get(), 184, 192, 80, 24},      {ventana->Edit5.get(), 194, 48, 39, 21},
        {ventana->Edit8.get(), 194, 150, 39, 21},      {ventana->Memo1.get(), 302, 48, 185, 137},
        {ventana->BtnVistaPrevia.get(), 204, 327, 87, 27}, {ventana->BtnCopiar.get(), 301, 327, 87, 27},
        {ventana->BGuardarConf.get(), 660, 184, 126, 25},  {ventana->CheckBox2.get(), 19, 7, 146, 17},
    };
    // Each control is checked on all four sides of its box; FEditCAI, built at run time, must
    // stand at its listed place like the others.
    for (const auto& caso : casos) {
        EXPECT_EQ(caso.control->Left(), caso.left);
        EXPECT_EQ(caso.control->Top(), caso.top);
        EXPECT_EQ(caso.control->Width(), caso.width);
        EXPECT_EQ(caso.control->Height(), caso.height);
    }
    // Label1 and Label6 are checked by their right edge only, 164 and 166, so their left and width
    // are each left free.
    EXPECT_EQ(ventana->Label1->Left() + ventana->Label1->Width(), 164);
    EXPECT_EQ(ventana->Label6->Left() + ventana->Label6->Width(), 166);
    EXPECT_EQ(ventana->StatusBar1->Height(), 16);
    // The status bar, 16 high, ends flush with the client area's bottom, and Panel1 fills exactly
    // the height above it.
    EXPECT_EQ(ventana->StatusBar1->Top() + 16, ventana->ClientHeight());
    EXPECT_LT(ventana->ClientHeight(), ventana->Height());  // the menu bar stands above the client area
    EXPECT_EQ(ventana->Panel1->Height(), ventana->ClientHeight() - 16);
    EXPECT_EQ(ventana->PageControl1->Top(), 22);
    EXPECT_EQ(ventana->PageControl1->Height(), 350);
    // Anchored to the right: the distance to the right edge stays as designed.
    EXPECT_EQ(ventana->Panel4->Width() - (ventana->BitBtn1->Left() + ventana->BitBtn1->Width()), 867 - 852);
}

// The run-time CAI field takes tab order 3, between EPtoVenta and Edit4, so the order 0 to 4
// follows the fields' tops from 24 down to 192.
TEST_F(VentanaPrincipal, TabOrderRunsThroughTheDataFieldsWithTheCaiField) {
    EXPECT_EQ(ventana->Edit1->TabOrder(), 0);
    EXPECT_EQ(ventana->ComboBox1->TabOrder(), 1);
    EXPECT_EQ(ventana->EPtoVenta->TabOrder(), 2);
    EXPECT_EQ(ventana->FEditCAI->TabOrder(), 3);
    EXPECT_EQ(ventana->Edit4->TabOrder(), 4);
}

// Caption() is compared as written, so most items show no ampersand here while a few do; shortcut
// values are compared as plain numbers, and pairs such as Bitmap1 and CopiarBitmap1 carry equal
// captions and equal values.
TEST_F(VentanaPrincipal, MenusCarryTheirCaptionsAndShortcuts) {
    const struct {
        TMenuItem* item;
        const wchar_t* caption;
        TShortCut atajo;
    } casos[] = {
        {ventana->Generarimagen1, L"Generar imagen", 16455},
        {ventana->Guardarimagen1, L"Guardar imagen", 16467},
        {ventana->Guardarcomo1, L"Guardar imagen como...", 0},
        {ventana->Salir1, L"Salir", 0},
        {ventana->Copiarimagen1, L"Copiar imagen", 0},
        {ventana->Bitmap1, L"&Bitmap", 16450},
        {ventana->Metafile1, L"&Metafile", 16461},
        {ventana->CopiarMetafile2, L"Metafile sin &fondo", 49229},
        {ventana->Copiarcdigonumrico1, L"Copiar código numérico", 0},
        {ventana->Fuente1, L"Color de las barras", 0},
        {ventana->Tipodefuentedelcdigonumrico1, L"Tipo de fuente del código numérico", 0},
        {ventana->Guardarconfiguracn1, L"Elegir configuración", 0},
        {ventana->Cargardatos1, L"&Ver datos guardados", 0},
        {ventana->Guardardatos1, L"&Guardar datos", 0},
        {ventana->ContenidodelaAyuda1, L"Contenido de la Ayuda", 112},
        {ventana->SitioWeb1, L"Sitio Web", 0},
        {ventana->AcercadeCdigodeBarrasInterleaved2of51, L"Acerca de ...", 0},
        {ventana->CopiarBitmap1, L"&Bitmap", 16450},
        {ventana->Confondo1, L"&Metafile", 16461},
        {ventana->Sinfondo1, L"Metafile sin &fondo", 49229},
    };
    for (const auto& caso : casos) {
        // ASSERT ends the test before a null item would be dereferenced; the caption tells which
        // entry failed.
        ASSERT_NE(caso.item, nullptr) << caso.caption;
        EXPECT_EQ(caso.item->Caption(), caso.caption);
        EXPECT_EQ(caso.item->ShortCut(), caso.atajo) << caso.caption;
    }
    // Exactly four top-level items, read by index, with captions free of ampersands.
    ASSERT_EQ(ventana->MainMenu1->Count(), 4);
    EXPECT_EQ(ventana->MainMenu1->Items(0).Caption(), L"Archivo");
    EXPECT_EQ(ventana->MainMenu1->Items(1).Caption(), L"Edición");
    EXPECT_EQ(ventana->MainMenu1->Items(2).Caption(), L"Base de Datos");
    EXPECT_EQ(ventana->MainMenu1->Items(3).Caption(), L"Ayuda");
    EXPECT_EQ(ventana->Guardarconfiguracn1->Hint(),
              L"Permite seleccionar las opciones con que se va a iniciar el programa.");
}

// The desktop's one menu font, as the toolkit gives it to menus: the form's Tahoma reaches
// neither the bar nor a menu.
TEST_F(VentanaPrincipal, TheMenuBarAndEveryMenuShowTheDesktopsOneMenuFont) {
    auto* barra = ventana->Widget()->findChild<QMenuBar*>();
    ASSERT_NE(barra, nullptr);
    QMenu* emergente = nullptr;
    // The CopiarBitmap1 action is attached to more than one place; each attached object that is
    // not the Copiar imagen submenu is cast to a menu and kept, the last one winning.
    for (QObject* lugar : ventana->CopiarBitmap1->Action()->associatedObjects())
        if (lugar != ventana->Copiarimagen1->Submenu()) emergente = qobject_cast<QMenu*>(lugar);
    ASSERT_NE(emergente, nullptr) << "the pop-up menu";
    // QApplication::font("QMenu") gives the font the toolkit sets for the QMenu class; QFontInfo
    // compares the font actually matched, not the one requested.
    const QFontInfo delEscritorio(QApplication::font("QMenu"));
    const struct {
        const char* donde;
        QWidget* menu;
    } casos[] = {
        {"menu bar", barra},
        {"Archivo", ventana->Archivo1->Submenu()},
        {"Copiar imagen", ventana->Copiarimagen1->Submenu()},
        {"Ayuda", ventana->Ayuda1->Submenu()},
        {"pop-up menu", emergente},
    };
    for (const auto& caso : casos) {
        const QFontInfo fuente(caso.menu->font());
        EXPECT_EQ(fuente.family(), delEscritorio.family()) << caso.donde;
        EXPECT_EQ(fuente.pixelSize(), delEscritorio.pixelSize()) << caso.donde;
        EXPECT_EQ(fuente.weight(), delEscritorio.weight()) << caso.donde;
    }
    // As the bar draws it: "Ayuda" as wide as the menu's font draws the word, give or take
    // a column of smoothing where the word stands between two pixels.
    const QImage enLaBarra = barra->grab(barra->actionGeometry(ventana->Ayuda1->Action())).toImage();
    // The top-left pixel of the grabbed place is taken as its background, and ink is whatever
    // differs from it.
    const QColor fondo = enLaBarra.pixelColor(0, 0);
    const tinta_prueba::Tinta palabra = tinta_prueba::TintaEn(enLaBarra, enLaBarra.rect(), fondo);
    const tinta_prueba::Tinta delMenu = tinta_prueba::TintaDelTexto(
        ventana->Ayuda1->Submenu()->font(), QStringLiteral("Ayuda"), barra->palette().color(QPalette::WindowText), fondo);
    EXPECT_GT(delMenu.Columnas(), 0);
    // The word drawn by the bar and the word drawn with the menu's font in the bar's text colour
    // may differ by one column; the EXPECT_GT first rules out both being empty.
    EXPECT_NEAR(palabra.Columnas(), delMenu.Columnas(), 1);
}

// Edit1 has a hint but ShowHint is off, so its hint reaches only the status bar, which is the
// form's hint bar with AutoHint on; the two buttons show tooltips.
TEST_F(VentanaPrincipal, HintsGoToTheStatusBarTooltipsOnlyWhereAsked) {
    EXPECT_EQ(ventana->Edit1->Hint(), L"11 dígitos (todos numéricos) o 13 (con dos guiones; por ejemplo: 30-50001091-2)");
    EXPECT_FALSE(ventana->Edit1->ShowHint());
    EXPECT_TRUE(ventana->BtnCopiar->ShowHint());
    EXPECT_TRUE(ventana->BitBtn1->ShowHint());
    EXPECT_TRUE(ventana->StatusBar1->AutoHint());
    EXPECT_EQ(ventana->HintBar(), ventana->StatusBar1.get());
}

namespace {
// An empty type derived from nothing, thrown to reach the failures that are neither Exception nor
// std::exception.
struct FallaDeLaBiblioteca {};
}

// Each case builds its own Respondedor and form, so boxes from one case never count in the next.
TEST(ConstructorProtegido, EachFamilyOfFailureShowsItsBoxAndStopsTheLaterSteps) {
    const struct {
        std::function<void()> falla;
        const wchar_t* texto;
        const wchar_t* titulo;
    } casos[] = {
        {[] { throw Exception(L"Unable to write to /x/presets.ini"); }, L"Unable to write to /x/presets.ini",
         L"Error en constructor"},
        {[] { throw Exception(); }, L"", L"Error en constructor"},
        {[] { throw std::runtime_error("Men\xFA roto"); }, L"Menú roto", L"Error en constructor"},
        {[] { throw FallaDeLaBiblioteca{}; }, L"Error en constructor", L"Error de inicialización"},
    };
    for (const auto& caso : casos) {
        Respondedor respondedor;
        TForm ventana(nullptr);
        int pasosHechos = 0;
        // The step counts before and after the throw: a count of 1 proves the failure stopped the
        // rest of the step.
        EjecutarPasosProtegidos(ventana, [&] {
            ++pasosHechos;
            caso.falla();
            ++pasosHechos;
        });
        EXPECT_EQ(pasosHechos, 1);
        ASSERT_EQ(respondedor.vistas.size(), 1u);
        EXPECT_EQ(respondedor.vistas[0].tipo, ModalRequest::Kind::MessageBox);
        // Exception keeps its own message, even an empty one; a std::exception's narrow message
        // arrives as wide text with its accented letter; for the unknown type the box text is
        // "Error en constructor" and the title "Error de inicialización".
        EXPECT_EQ(respondedor.vistas[0].texto, caso.texto);
        EXPECT_EQ(respondedor.vistas[0].titulo, caso.titulo);
        EXPECT_EQ(respondedor.vistas[0].banderas, MB_OK | MB_ICONERROR);
    }
}

// Image1 has no hint and neither had the last control, so the earlier text stays; LabelConf, after
// BtnCopiar's hint, clears it to empty.
TEST_F(VentanaPrincipal, TheStatusBarShowsTheHintUnderThePointerOnlyWhenItChanges) {
    ventana->StatusBar1->SetSimpleText(L"Dimensiones de la imagen: 431 x 75");
    MovePointerOver(*ventana->Image1);  // no hint there, nor had the last control
    EXPECT_EQ(ventana->StatusBar1->SimpleText(), L"Dimensiones de la imagen: 431 x 75");
    MovePointerOver(*ventana->EPtoVenta);
    EXPECT_EQ(ventana->StatusBar1->SimpleText(), L"5 dígitos");
    MovePointerOver(*ventana->BtnCopiar);
    EXPECT_EQ(ventana->StatusBar1->SimpleText(), L"Copiar la imagen al Portapapeles");
    MovePointerOver(*ventana->LabelConf);
    EXPECT_EQ(ventana->StatusBar1->SimpleText(), L"");
    // With AutoHint off, moving onto Edit1 leaves the empty text in place instead of showing its
    // hint.
    ventana->StatusBar1->SetAutoHint(false);
    MovePointerOver(*ventana->Edit1);
    EXPECT_EQ(ventana->StatusBar1->SimpleText(), L"");
}

TEST_F(VentanaPrincipal, AnchoredControlsKeepTheirDistanceToTheRightEdgeWhenTheWindowGrows) {
    // Right margin of a control inside its parent: parent width minus the control's right edge.
    const auto margenDerecho = [](const TControl& control, const TControl& pagina) {
        return pagina.Width() - (control.Left() + control.Width());
    };
    // Layout is settled first so the margin read before any growth is the designed one, 15.
    ProcessPendingEvents();
    const int derechaDelBoton = margenDerecho(*ventana->BitBtn1, *ventana->Panel4);
    EXPECT_EQ(derechaDelBoton, 867 - 852);
    // The first round keeps the width and shows page 0; the second adds 300 and shows page 1, so
    // both pages are laid out, and each margin must stay: 17 for GroupBox1, 18 for GroupBox2, 15
    // for BitBtn1, with GroupBox1's left at 16.
    for (const int crecimiento : {0, 300}) {
        ventana->SetWidth(ventana->Width() + crecimiento);
        ventana->PageControl1->SetActivePageIndex(crecimiento == 0 ? 0 : 1);
        ProcessPendingEvents();
        EXPECT_EQ(ventana->GroupBox1->Left(), 16);
        EXPECT_EQ(margenDerecho(*ventana->GroupBox1, *ventana->TabSheet1), 859 - 16 - 826);
        EXPECT_EQ(margenDerecho(*ventana->GroupBox2, *ventana->TabSheet2), 859 - 15 - 826);
        EXPECT_EQ(margenDerecho(*ventana->BitBtn1, *ventana->Panel4), derechaDelBoton);
    }
}
