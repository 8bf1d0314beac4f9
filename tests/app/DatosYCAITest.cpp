// The data tab: the inputs-changed flag, the voucher list's echo, the CAI field made
// anew, the focus rule and copying the digits.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QWidget>
#include <algorithm>
#include <ctime>
#include <vector>

#include "app/DatosYCAI.h"
#include "platform/system/Clipboard.h"
#include "platform/system/Clock.h"
#include "platform/system/Exceptions.h"
#include "platform/windows/UserInput.h"
#include "support/TintaDePrueba.h"
#include "support/DatosDePrueba.h"
#include "support/VentanaPrincipal.h"

TEST_F(VentanaPrincipal, EveryDataFieldMarksTheInputsAsChanged) {
    TEdit* campos[] = {ventana->Edit1.get(), ventana->EPtoVenta.get(), ventana->FEditCAI.get(), ventana->Edit4.get()};
    for (TEdit* campo : campos) {
        ventana->FDatosModificados = false;
        TypeText(*campo, L"1");
        EXPECT_TRUE(ventana->FDatosModificados);
    }
    ventana->FDatosModificados = false;
    ChooseItem(*ventana->ComboBox1, 3);
    EXPECT_TRUE(ventana->FDatosModificados);
}

TEST_F(VentanaPrincipal, SelectingAVoucherTypeFromCodeLeavesTheFlag) {
    ventana->FDatosModificados = false;
    ventana->ComboBox1->SetItemIndex(5);
    EXPECT_FALSE(ventana->FDatosModificados);
}

TEST_F(VentanaPrincipal, OnlyTheItemHighlightedInTheOpenListIsDrawnSelectedAndEchoesItsText) {
    ventana->ComboBox1->SetItemIndex(3);
    ClickWithMouse(*ventana->ComboBox1);
    ProcessPendingEvents();
    ASSERT_TRUE(ventana->ComboBox1->DroppedDown());
    PressKey(*ventana, Key::Down);  // the highlight moves on; nothing is chosen yet
    ventana->StatusBar1->SetSimpleText(L"antes");
    std::vector<int> seleccionados;
    std::vector<int> otros;
    const TDrawItemEvent dibujar = ventana->ComboBox1->OnDrawItem;
    ventana->ComboBox1->OnDrawItem = [&](TWinControl* control, int indice, const TRect& zona, TOwnerDrawState estado) {
        (estado & odSelected ? seleccionados : otros).push_back(indice);
        dibujar(control, indice, zona, estado);
    };
    // The open list draws its rows as the toolkit paints it.
    static_cast<QComboBox*>(ventana->ComboBox1->Widget())->view()->viewport()->grab();
    EXPECT_EQ(seleccionados, std::vector<int>{4});
    EXPECT_GE(otros.size(), 7u);
    EXPECT_EQ(std::count(otros.begin(), otros.end(), 4), 0);
    EXPECT_EQ(ventana->ComboBox1->Hint(), L"005.  Notas de Venta al contado A");
    EXPECT_EQ(ventana->StatusBar1->SimpleText(), L"005.  Notas de Venta al contado A");
    PressKey(*ventana, Key::Escape);
    EXPECT_EQ(ventana->ComboBox1->ItemIndex(), 3);
}

// "027.  Liquidación Única ...": the accent over the capital and the descenders whole in
// the closed box and in an open row, where the handler draws at the item's top.
TEST_F(VentanaPrincipal, AVoucherTypeWithAnAccentedCapitalShowsWhole) {
    auto* lista = static_cast<QComboBox*>(ventana->ComboBox1->Widget());
    const int liquidacion = 23;
    const QString texto = lista->itemText(liquidacion);
    ASSERT_TRUE(texto.startsWith(QStringLiteral("027.  Liquidación Única")));
    const auto fuenteEn = [&](const QPalette& paleta, bool seleccionado) {
        return tinta_prueba::TintaDelTexto(lista->font(), texto,
                                           paleta.color(seleccionado ? QPalette::HighlightedText : QPalette::Text),
                                           paleta.color(seleccionado ? QPalette::Highlight : QPalette::Base));
    };

    ventana->ComboBox1->SetItemIndex(liquidacion);
    const QImage cerrada = tinta_prueba::Foto(lista);
    QStyleOptionComboBox opcion;
    opcion.initFrom(lista);
    const QRect campo = lista->style()->subControlRect(QStyle::CC_ComboBox, &opcion, QStyle::SC_ComboBoxEditField, lista);
    const bool enfocada = lista->hasFocus();
    EXPECT_TRUE(tinta_prueba::MuestraEntero(tinta_prueba::TintaEn(cerrada, campo, cerrada.pixelColor(campo.topLeft())),
                                            fuenteEn(lista->palette(), enfocada)));

    ventana->ComboBox1->SetItemIndex(liquidacion - 1);
    ventana->ComboBox1->DropDown();
    ASSERT_TRUE(ventana->ComboBox1->DroppedDown());
    lista->view()->scrollTo(lista->model()->index(liquidacion, 0));
    QWidget* filas = lista->view()->viewport();
    const QImage abierta = tinta_prueba::Foto(filas);
    const QRect fila = lista->view()->visualRect(lista->model()->index(liquidacion, 0));
    EXPECT_EQ(fila.height(), 16);  // one full line of Tahoma at 13 pixels, the class library's item height
    EXPECT_TRUE(tinta_prueba::MuestraEntero(
        tinta_prueba::TintaEn(abierta, fila, filas->palette().color(QPalette::Base)), fuenteEn(filas->palette(), false)));
    lista->hidePopup();
}

// The closed list draws its item, and so echoes it, when the class library would: when
// the item or the focus changes. The toolkit's other repaints (after a rendering the whole
// window is drawn again) leave the status bar to whoever wrote it last.
TEST_F(VentanaPrincipal, CtrlGWithTheFocusOnTheVoucherListLeavesTheImageSizeInTheStatusBar) {
    SetClockForTests(UnMartes);
    datos_prueba::EscribirDatosValidos(*ventana);
    QWidget* lista = ventana->ComboBox1->Widget();
    ventana->ComboBox1->SetFocus();
    ProcessPendingEvents();
    lista->grab();
    EXPECT_EQ(ventana->StatusBar1->SimpleText(), L"001.  Facturas A") << "the focused item is drawn selected";
    PressWith(*ventana, Held::Ctrl, L'g');
    ProcessPendingEvents();
    ventana->Widget()->grab();
    lista->grab();
    ASSERT_NE(ventana->FPngSimbolo, nullptr) << "Ctrl+G drew";
    EXPECT_EQ(ventana->ActiveControl(), ventana->ComboBox1.get());
    EXPECT_EQ(ventana->StatusBar1->SimpleText(), L"Dimensiones de la imagen: 431 x 75");
    // Another item chosen with the keyboard is drawn, and shown, as before.
    PressKey(*ventana, Key::Down);
    ProcessPendingEvents();
    lista->grab();
    EXPECT_EQ(ventana->ComboBox1->ItemIndex(), 1);
    EXPECT_EQ(ventana->StatusBar1->SimpleText(), L"002.  Notas de Débito A");
    EXPECT_EQ(ventana->ComboBox1->Hint(), L"002.  Notas de Débito A");
}

TEST_F(VentanaPrincipal, TheCaiFieldIsMadeAnewWithItsTextPlaceAndTabOrder) {
    TypeText(*ventana->FEditCAI, L"12345678901234");
    ventana->FDatosModificados = false;
    const TEdit* anterior = ventana->FEditCAI.get();
    CrearEditCAI(ventana);
    TEdit& campo = *ventana->FEditCAI;
    EXPECT_NE(&campo, anterior);
    EXPECT_EQ(campo.Text(), L"12345678901234");
    EXPECT_FALSE(ventana->FDatosModificados);
    EXPECT_EQ(campo.Parent(), ventana->GroupBox1.get());
    EXPECT_EQ(campo.Left(), 184);
    EXPECT_EQ(campo.Top(), 150);
    EXPECT_EQ(campo.Width(), 106);
    EXPECT_EQ(campo.TabOrder(), 3);
    EXPECT_EQ(ventana->Edit4->TabOrder(), 4);
    EXPECT_EQ(campo.MaxLength(), 14);
    EXPECT_TRUE(campo.NumbersOnly());
    EXPECT_EQ(campo.Alignment(), TAlignment::taRightJustify);
    EXPECT_FALSE(campo.ShowHint());
    EXPECT_EQ(campo.Hint(), L"Código de Autorización de Impresión: 14 dígitos numéricos");
    EXPECT_EQ(campo.Font(), ventana->EPtoVenta->Font());
    // Digits only, and the new field marks the inputs as changed like the old one.
    TypeText(campo, L"x");
    EXPECT_EQ(campo.Text(), L"12345678901234");
    PressEnd(campo);
    PressBackspace(campo, 1);
    EXPECT_TRUE(ventana->FDatosModificados);
}

TEST_F(VentanaPrincipal, TheFocusGoesToTheCopyButtonLateInTheMonthOnSomeWeekdays) {
    const struct {
        int anio, mes, dia;
        bool enfoca;
    } casos[] = {
        {2026, 12, 21, true},   // Monday the 21st
        {2026, 12, 23, true},   // Wednesday
        {2026, 12, 24, true},   // Thursday
        {2026, 12, 31, true},   // Thursday the 31st
        {2026, 12, 22, false},  // Tuesday
        {2026, 12, 25, false},  // Friday
        {2026, 12, 26, false},  // Saturday
        {2026, 12, 27, false},  // Sunday
        {2026, 12, 14, false},  // Monday before the 21st
        {2026, 12, 17, false},  // Thursday before the 21st
        {2027, 9, 20, false},   // Monday the 20th
        {2026, 9, 21, true},    // Monday the 21st
    };
    for (const auto& caso : casos) {
        ventana->Edit1->SetFocus();
        SetClockForTests([&] { return Mediodia(caso.anio, caso.mes, caso.dia); });
        EnfocarCopiarSegunFecha(ventana);
        EXPECT_EQ(ventana->ActiveControl() == ventana->BitBtn1.get(), caso.enfoca)
            << caso.anio << "-" << caso.mes << "-" << caso.dia;
    }
}

TEST_F(VentanaPrincipal, CopyingTheDigitsPutsTheFieldsTextOnTheClipboard) {
    Clipboard().SetTextBuf(L"algo anterior");
    CopiarCodigoNumerico(ventana);
    EXPECT_EQ(Clipboard().AsText(), L"");
    ventana->EditCodigoNumerico->SetText(L"305000109120010000112345678901234202012311");
    CopiarCodigoNumerico(ventana);
    EXPECT_EQ(Clipboard().AsText(), L"305000109120010000112345678901234202012311");
}

TEST_F(VentanaPrincipal, CopyingTheDigitsWhileAnotherProgramHoldsTheClipboardRaises) {
    Clipboard().SetTextBuf(L"anterior");
    SetClipboardHeldForTests(true);
    EXPECT_THROW(CopiarCodigoNumerico(ventana), EClipboardException);
    SetClipboardHeldForTests(false);
    EXPECT_EQ(Clipboard().AsText(), L"anterior");
}
