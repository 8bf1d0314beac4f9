// The main window as a person meets it at the keyboard and on screen: Enter on a button,
// the fonts of the "Opciones" tab, the menus' separators, the voucher list when it opens.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QAction>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QKeySequence>
#include <QMenu>
#include <QScreen>
#include <QScrollBar>
#include <QTabBar>
#include <QWidget>

#include "platform/system/Clock.h"
#include "platform/windows/UserInput.h"
#include "support/DatosDePrueba.h"
#include "support/VentanaPrincipal.h"

namespace {

TEST_F(VentanaPrincipal, EnterOnTheFocusedGenerarImagenButtonDraws) {
    SetClockForTests(UnMartes);
    datos_prueba::EscribirDatosValidos(*ventana);
    ventana->BtnVistaPrevia->SetFocus();
    PressKey(*ventana, Key::Enter);
    EXPECT_TRUE(respondedor.vistas.empty());
    EXPECT_EQ(ventana->EditCodigoNumerico->Text(), datos_prueba::kDigitos);
    EXPECT_NE(ventana->FBitmapSimbolo, nullptr);
}

// What the widget really draws with: the family the toolkit found and its pixel height.
struct FuenteUsada {
    std::wstring familia;
    int alto;
};

FuenteUsada FuenteDe(const TControl& control) {
    const QFontInfo info(control.Widget()->font());
    return {info.family().toStdWString(), info.pixelSize()};
}

TEST_F(VentanaPrincipal, TheOpcionesTabDrawsInTahomaAndGuardarConfiguracionFitsItsButton) {
    ventana->PageControl1->SelectTabByUser(1);
    ProcessPendingEvents();
    ASSERT_EQ(FuenteDe(*ventana->PageControl1).familia, L"Tahoma") << "the design font is not installed";
    // Controls the design gives no font of their own take the page control's.
    const TControl* heredan[] = {ventana->GroupBox2.get(), ventana->Label9.get(),  ventana->Label24.get(),
                                 ventana->Memo1.get(),     ventana->BtnFuente.get(), ventana->Label15.get(),
                                 ventana->BGuardarConf.get(), ventana->Label8.get()};
    for (const TControl* control : heredan) {
        const FuenteUsada fuente = FuenteDe(*control);
        EXPECT_EQ(fuente.familia, L"Tahoma") << control->Widget()->metaObject()->className();
        EXPECT_EQ(fuente.alto, 12) << control->Widget()->metaObject()->className();
    }
    // Those with a height of their own keep it.
    const TControl* propias[] = {ventana->Label6.get(), ventana->Edit5.get(), ventana->CheckBoxCodNumerico.get(),
                                 ventana->LabelConf.get()};
    for (const TControl* control : propias) {
        const FuenteUsada fuente = FuenteDe(*control);
        EXPECT_EQ(fuente.familia, L"Tahoma");
        EXPECT_EQ(fuente.alto, 11);
    }
    const QWidget* boton = ventana->BGuardarConf->Widget();
    EXPECT_LT(boton->fontMetrics().horizontalAdvance(QStringLiteral("Guardar configuración")), boton->width() - 4)
        << "the caption is cut off at both sides";
}

TEST_F(VentanaPrincipal, TheTabsAreAHundredPixelsWide) {
    const auto* pestanias = ventana->PageControl1->Widget()->findChild<QTabBar*>();
    ASSERT_NE(pestanias, nullptr);
    for (int i = 0; i < ventana->PageControl1->PageCount(); ++i) EXPECT_EQ(pestanias->tabRect(i).width(), 100);
}

// A separator takes the height of one that the toolkit draws plain, and no row of it
// holds more than one run of marks (a caption beside the line would make two).
bool SeparadorLiso(QMenu& menu, QAction* separador) {
    QMenu referencia;
    referencia.addAction(QStringLiteral("a"));
    QAction* linea = referencia.addSeparator();
    referencia.addAction(QStringLiteral("b"));
    referencia.adjustSize();
    const QRect plano = referencia.actionGeometry(linea);
    const QImage imagen = menu.grab().toImage();
    const QRect zona = menu.actionGeometry(separador);
    if (zona.height() != plano.height()) return false;
    for (int y = zona.top(); y <= zona.bottom(); ++y) {
        const QRgb fondo = imagen.pixel(zona.left() + 2, y);
        int tramos = 0;
        bool dentro = false;
        for (int x = zona.left() + 2; x < zona.right() - 1; ++x) {
            const bool marcado = imagen.pixel(x, y) != fondo;
            if (marcado && !dentro) ++tramos;
            dentro = marcado;
        }
        if (tramos > 1) return false;
    }
    return true;
}

TEST_F(VentanaPrincipal, MenuSeparatorsArePlainLines) {
    int separadores = 0;
    for (TMenuItem* menu : {ventana->Archivo1, ventana->Edicin1, ventana->Copiarimagen1, ventana->Ayuda1}) {
        QMenu* lista = menu->Submenu();
        ASSERT_NE(lista, nullptr);
        lista->popup(QPoint(0, 0));
        ProcessPendingEvents();
        for (QAction* accion : lista->actions()) {
            if (!accion->isSeparator()) continue;
            ++separadores;
            EXPECT_EQ(accion->text(), QString());
            EXPECT_TRUE(SeparadorLiso(*lista, accion)) << "separator " << separadores;
        }
        lista->hide();
    }
    EXPECT_EQ(separadores, 6);
    for (int i = 0; i < ventana->PopupMenu1->Count(); ++i) {
        const TMenuItem& item = ventana->PopupMenu1->Items(i);
        if (item.IsSeparator()) {
            EXPECT_EQ(item.Action()->text(), QString());
        }
    }
}

TEST_F(VentanaPrincipal, MenusShowShortcutsWithTheClassLibrarysKeyNames) {
    // What the menu draws beside the caption.
    const auto mostrado = [](const TMenuItem* item) {
        return item->Action()->shortcut().toString(QKeySequence::NativeText).toStdWString();
    };
    EXPECT_EQ(mostrado(ventana->Generarimagen1), L"Ctrl+G");
    EXPECT_EQ(mostrado(ventana->CopiarMetafile2), L"Ctrl+Alt+M");
    EXPECT_EQ(mostrado(ventana->ContenidodelaAyuda1), L"F1");
}

TEST_F(VentanaPrincipal, TheVoucherListOpensBelowWithEightRowsAndAScrollBar) {
    ventana->ComboBox1->SetItemIndex(0);
    ClickWithMouse(*ventana->ComboBox1);
    ProcessPendingEvents();
    ASSERT_TRUE(ventana->ComboBox1->DroppedDown());
    const auto* lista = static_cast<QComboBox*>(ventana->ComboBox1->Widget())->view();
    const int fila = lista->sizeHintForRow(0);
    ASSERT_GT(fila, 0);
    EXPECT_LE(lista->viewport()->height(), 8 * fila + 2);
    EXPECT_GE(lista->viewport()->height(), 8 * fila - 2);
    EXPECT_TRUE(lista->verticalScrollBar()->isVisible());
    const QPoint debajo = ventana->ComboBox1->Widget()->mapToGlobal(QPoint(0, ventana->ComboBox1->Height()));
    EXPECT_GE(lista->window()->y(), debajo.y() - 1) << "the list drops below the box";
    PressKey(*ventana, Key::Escape);
    EXPECT_FALSE(ventana->ComboBox1->DroppedDown());
    EXPECT_EQ(ventana->ComboBox1->ItemIndex(), 0);
}

// The bar-colour button shows only its swatches: a screen reader names it by the label beside
// it, not by the caption of the group it stands in.
TEST_F(VentanaPrincipal, TheBarColourButtonIsNamedByItsLabel) {
    QAccessibleInterface* boton = QAccessible::queryAccessibleInterface(ventana->BtnColorDeBarras->Widget());
    ASSERT_NE(boton, nullptr);
    EXPECT_EQ(boton->text(QAccessible::Name).toStdWString(), L"Color de las barras");
    EXPECT_EQ(ventana->BtnColorDeBarras->Caption(), L"");
}

}  // namespace
