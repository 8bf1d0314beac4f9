// The main window's menus at the keyboard, as a person reaches them: every caption with
// its access letter, Alt and a letter opening its menu without typing into the focused
// field, F10 selecting the menu bar.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QMenuBar>

#include "platform/windows/UserInput.h"
#include "support/VentanaPrincipal.h"

namespace {

// Takes the first QMenuBar found among the window widget's descendants; the tests below use it
// without a null check, so the window must have a bar.
QMenuBar* BarraDeMenus(TFZorvane& ventana) { return ventana.Widget()->findChild<QMenuBar*>(); }

// The menu open in front, if any.
QMenu* MenuAbierto() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }

// Whether the bar paints the menu's place in the selection colour.
bool PintadoResaltado(QMenuBar& barra, QAction* menu) {
    // Grabs only the rectangle the bar gives this menu's action, so neighbouring menus do not
    // count.
    const QImage imagen = barra.grab(barra.actionGeometry(menu)).toImage();
    const QRgb seleccion = barra.palette().color(QPalette::Highlight).rgb();
    int pintados = 0;
    for (int y = 0; y < imagen.height(); ++y) {
        // Counts only pixels exactly equal to the palette's Highlight colour; smoothed pixels of
        // another shade are not counted.
        for (int x = 0; x < imagen.width(); ++x) pintados += imagen.pixel(x, y) == seleccion ? 1 : 0;
    }
    // More than a third of the area must be highlight: for a 40 by 20 rectangle, 800 pixels, at
    // least 267 are needed, as 800 / 3 is 266 in integer division.
    return pintados > imagen.width() * imagen.height() / 3;
}

// Reads the text of each item's action, which carries the ampersand before the access letter; the
// same items' Caption() in VentanaPrincipalTest is mostly without it, so the letters checked here
// live on the action text.
TEST_F(VentanaPrincipal, EveryMenuCaptionShowsItsAccessLetter) {
    const struct {
        TMenuItem* item;
        const wchar_t* mostrado;
    } casos[] = {
        {ventana->Archivo1, L"&Archivo"},
        {ventana->Edicin1, L"&Edición"},
        {ventana->BasedeDatos1, L"&Base de Datos"},
        {ventana->Ayuda1, L"A&yuda"},
        {ventana->Generarimagen1, L"&Generar imagen"},
        {ventana->Guardarimagen1, L"G&uardar imagen"},
        {ventana->Guardarcomo1, L"Gu&ardar imagen como..."},
        {ventana->Salir1, L"&Salir"},
        {ventana->Copiarimagen1, L"&Copiar imagen"},
        {ventana->Bitmap1, L"&Bitmap"},
        {ventana->Metafile1, L"&Metafile"},
        {ventana->CopiarMetafile2, L"Metafile sin &fondo"},
        {ventana->Copiarcdigonumrico1, L"C&opiar código numérico"},
        {ventana->Fuente1, L"Co&lor de las barras"},
        {ventana->Tipodefuentedelcdigonumrico1, L"&Tipo de fuente del código numérico"},
        {ventana->Guardarconfiguracn1, L"&Elegir configuración"},
        {ventana->Cargardatos1, L"&Ver datos guardados"},
        {ventana->Guardardatos1, L"&Guardar datos"},
        {ventana->ContenidodelaAyuda1, L"&Contenido de la Ayuda"},
        {ventana->SitioWeb1, L"&Sitio Web"},
        {ventana->AcercadeCdigodeBarrasInterleaved2of51, L"&Acerca de ..."},
        {ventana->CopiarBitmap1, L"&Bitmap"},
        {ventana->Confondo1, L"&Metafile"},
        {ventana->Sinfondo1, L"Metafile sin &fondo"},
    };
    for (const auto& caso : casos) EXPECT_EQ(caso.item->Action()->text().toStdWString(), caso.mostrado);
    // The bar shows the same texts it opens its menus by.
    const QList<QAction*> enLaBarra = BarraDeMenus(*ventana)->actions();
    // Only the four top menus stand on the bar, and the fourth shows its letter on y, Archivo
    // having A.
    ASSERT_EQ(enLaBarra.size(), 4);
    EXPECT_EQ(enLaBarra[3]->text(), QStringLiteral("A&yuda"));
}

TEST_F(VentanaPrincipal, AltAndTheAccessLetterOpensItsMenuAndTypesNothing) {
    const struct {
        wchar_t letra;
        TMenuItem* menu;
    } casos[] = {
        {L'a', ventana->Archivo1},
        {L'e', ventana->Edicin1},
        {L'b', ventana->BasedeDatos1},
        {L'y', ventana->Ayuda1},
    };
    // Each round puts "30" back in Edit1 and focuses it, so a letter typed by Alt would show as
    // extra text.
    for (const auto& caso : casos) {
        ventana->Edit1->SetText(L"30");
        ventana->Edit1->SetFocus();
        ProcessPendingEvents();
        PressWith(*ventana, Held::Alt, caso.letra);
        ProcessPendingEvents();
        EXPECT_EQ(MenuAbierto(), caso.menu->Submenu()) << char(caso.letra);
        EXPECT_EQ(ventana->Edit1->Text(), L"30") << char(caso.letra);
        // Escape closes the menu; any pop-up still open is closed by hand so the next letter
        // starts with no menu up.
        PressKey(*ventana, Key::Escape);
        if (QMenu* abierto = MenuAbierto()) abierto->close();
        ProcessPendingEvents();
    }
}

TEST_F(VentanaPrincipal, InAnOpenMenuTheItemsLetterRunsIt) {
    ventana->Edit1->SetFocus();
    ProcessPendingEvents();
    PressWith(*ventana, Held::Alt, L'y');
    ProcessPendingEvents();
    ASSERT_EQ(MenuAbierto(), ventana->Ayuda1->Submenu());
    // "A" is "Acerca de ...", whose About box the test answers.
    respondedor.Luego([](ModalRequest&) { return mrOk; });
    // With the Ayuda menu open, Alt+a goes to the open menu's item on A, not to Archivo on the
    // bar; the About box it raises is answered with mrOk, and the single modal form seen proves
    // the item ran.
    PressWith(*ventana, Held::Alt, L'a');
    ProcessPendingEvents();
    ASSERT_EQ(respondedor.vistas.size(), 1u);
    EXPECT_EQ(respondedor.vistas[0].tipo, ModalRequest::Kind::Form);
    EXPECT_EQ(respondedor.vistas[0].titulo, L"Acerca de Zorvane");
}

TEST_F(VentanaPrincipal, F10SelectsTheMenuBarAndDownOpensTheFirstMenu) {
    ventana->Edit1->SetText(L"30");
    ventana->Edit1->SetFocus();
    ProcessPendingEvents();
    QMenuBar* barra = BarraDeMenus(*ventana);
    PressKey(*ventana, Key::F10);
    ProcessPendingEvents();
    EXPECT_EQ(barra->activeAction(), ventana->Archivo1->Action()) << "the first menu highlighted";
    EXPECT_TRUE(barra->hasFocus());
    EXPECT_EQ(MenuAbierto(), nullptr) << "nothing opens yet";
    EXPECT_TRUE(PintadoResaltado(*barra, ventana->Archivo1->Action())) << "and shown so";
    EXPECT_FALSE(PintadoResaltado(*barra, ventana->Edicin1->Action()));
    PressKey(*ventana, Key::Down);
    ProcessPendingEvents();
    EXPECT_EQ(MenuAbierto(), ventana->Archivo1->Submenu());
    // Two Escapes: the first closes the open Archivo menu, the second leaves the bar; Edit1 still
    // holding "30" shows none of the keys reached it.
    PressKey(*ventana, Key::Escape);
    PressKey(*ventana, Key::Escape);
    ProcessPendingEvents();
    EXPECT_EQ(MenuAbierto(), nullptr);
    EXPECT_EQ(ventana->Edit1->Text(), L"30");
}

}  // namespace
