// "Generar imagen": where a request stops and what the window holds then, the three ways
// to run it, and a rendering that fails.
#include <gtest/gtest.h>

#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "platform/system/Clock.h"
#include "platform/windows/UserInput.h"
#include "support/AparicionesDePrueba.h"
#include "support/DatosDePrueba.h"
#include "support/SimboloDePrueba.h"
#include "support/VentanaPrincipal.h"

namespace {

using datos_prueba::EscribirDatosValidos;
using datos_prueba::kDigitos;

// The same voucher with another CAI.
const std::wstring kOtroCAI = L"98765432109876";
// The expected digits with the other CAI. The segments are 11 + 3 + 5 + 14 + 8 = 41 characters,
// and ConVerificador brings the string to the 42 digits that FCodigoNumerico holds.
const std::string kOtrosDigitos =
    simbolo_prueba::ConVerificador("30500010912" "001" "00001" "98765432109876" "20201231");

// Each character has '0' subtracted, so "305" gives {3, 0, 5}; only digit characters map into 0 to
// 9.
std::vector<int> ComoDigitos(const std::string& texto) {
    std::vector<int> digitos;
    for (const char c : texto) digitos.push_back(c - '0');
    return digitos;
}

class ComandoGenerarTest : public VentanaPrincipal {
protected:
    // The base SetUp creates ventana and respondedor. The clock is then pinned so every test
    // starts on the same day, and a test may pin it again.
    void SetUp() override {
        VentanaPrincipal::SetUp();
        // A Tuesday: the copy button does not take the focus.
        SetClockForTests([] { return Mediodia(2026, 12, 22); });
    }

    // Calls the handler directly. Its bool is read as "a symbol was drawn", as the Dibujo case of
    // the table below checks.
    bool Generar() { return ventana->BtnVistaPreviaClick(ventana->BtnVistaPrevia.get()); }

    // The field is emptied first so that TypeText's keystrokes make up the whole CAI instead of
    // adding to the old one.
    void CambiarCAI(const std::wstring& cai) {
        ventana->FEditCAI->SetText(L"");
        TypeText(*ventana->FEditCAI, cai);
    }
};

TEST_F(ComandoGenerarTest, ACompleteRequestDrawsTheSymbolAndMakesTheCaiFieldAnew) {
    EscribirDatosValidos(*ventana);
    ventana->PageControl1->SetActivePageIndex(1);
    // The old pointer is kept to show that a drawing replaces FEditCAI with a new control that
    // carries the same text.
    const TEdit* campoCAI = ventana->FEditCAI.get();
    ASSERT_TRUE(Generar());
    EXPECT_TRUE(respondedor.vistas.empty());
    EXPECT_EQ(ventana->EditCodigoNumerico->Text(), kDigitos);
    // One pattern per digit: 42 digits give 42 patterns.
    EXPECT_EQ(ventana->FCodigoNumerico.size(), 42u);
    EXPECT_EQ(ventana->FPatrones.size(), 42u);
    ASSERT_NE(ventana->FBitmapSimbolo, nullptr);
    ASSERT_NE(ventana->FPngSimbolo, nullptr);
    ASSERT_NE(ventana->FMetafileSimbolo, nullptr);
    EXPECT_FALSE(ventana->FMetafileSimbolo->Empty());
    ASSERT_TRUE(ventana->Image1->HasPicture());
    EXPECT_TRUE(simbolo_prueba::MismosPixeles(*ventana->Image1->Picture(), *ventana->FBitmapSimbolo));
    EXPECT_EQ(ventana->FBitmapSimbolo->Width(), 431);
    // The height is read back from the bitmap, so only the width of 431 is fixed here.
    EXPECT_EQ(ventana->StatusBar1->SimpleText(),
              L"Dimensiones de la imagen: 431 x " + std::to_wstring(ventana->FBitmapSimbolo->Height()));
    EXPECT_FALSE(ventana->FDatosModificados);
    EXPECT_NE(ventana->FEditCAI.get(), campoCAI);
    EXPECT_EQ(ventana->FEditCAI->Text(), L"12345678901234");
    EXPECT_EQ(ventana->PageControl1->ActivePageIndex(), 1) << "the command leaves the tab alone";
    EXPECT_NE(ventana->ActiveControl(), ventana->BitBtn1.get());

    // Late in the month on a Monday the copy button takes the focus.
    SetClockForTests([] { return Mediodia(2026, 12, 21); });
    ASSERT_TRUE(Generar());
    EXPECT_EQ(ventana->ActiveControl(), ventana->BitBtn1.get());
}

TEST_F(ComandoGenerarTest, AClickOnTheButtonRendersWithoutAnyWidgetAppearingUnderThePointer) {
    EscribirDatosValidos(*ventana);
    ASSERT_TRUE(Generar());
    CambiarCAI(kOtroCAI);
    // The pointer rests over the CAI field that the rendering replaces. Apariciones counts widgets
    // that appear, and 0 means the swap shows nothing under the pointer.
    ASSERT_TRUE(BringSystemPointerTo(*ventana->FEditCAI));
    const Apariciones apariciones;
    ClickWithMouse(*ventana->BtnVistaPrevia);
    EXPECT_EQ(apariciones.veces, 0);
    // The first 41 characters are the five data segments (11 + 3 + 5 + 14 + 8), so the check digit
    // is left out of the comparison.
    EXPECT_EQ(ventana->EditCodigoNumerico->Text().substr(0, 41), std::wstring(kOtrosDigitos.begin(), kOtrosDigitos.end()).substr(0, 41));
    EXPECT_EQ(ventana->FEditCAI->Text(), kOtroCAI);
    EXPECT_TRUE(ventana->FEditCAI->Visible());
}

// Each request starts after a drawing of the first voucher and asks for the second one.
TEST_F(ComandoGenerarTest, WhatTheWindowHoldsDependsOnWhereTheRequestStopped) {
    // Marks the stage where the second request stops: the data check, the size check, or a
    // finished drawing.
    enum class Fin { Comprobacion, Dimensiones, Dibujo };
    struct Caso {
        const char* nombre;
        std::function<void(TFZorvane&)> preparar;
        Fin fin;
        std::vector<std::wstring> mensajes;
    };
    const Caso casos[] = {
        {"empty CUIT", [](TFZorvane& v) { v.Edit1->SetText(L""); }, Fin::Comprobacion,
         {L"Debe escribir un número de C.U.I.T."}},
        {"bad date", [](TFZorvane& v) { v.Edit4->SetText(L"31/12/2014"); }, Fin::Comprobacion,
         {L"La \"Fecha de vencimiento\" no es una fecha válida.\nCompruebe que sea: DD/MM/AAAA; con:\n2 dígitos para "
          L"el día;\n2 dígitos para el mes y\n4 dígitos para el año."}},
        {"margin empty", [](TFZorvane& v) { v.Edit7->SetText(L""); }, Fin::Dimensiones,
         {L"Debe completar las dimensiones del símbolo antes de continuar."}},
        {"narrow bar and height empty",
         [](TFZorvane& v) {
             v.Edit5->SetText(L"");
             v.Edit8->SetText(L"");
         },
         Fin::Dimensiones, {L"Debe completar las dimensiones del símbolo antes de continuar."}},
        {"everything filled", [](TFZorvane&) {}, Fin::Dibujo, {}},
        {"sizes of 0", [](TFZorvane& v) { v.Edit5->SetText(L"0"); }, Fin::Dibujo, {}},
        {"CUIT check digit off",
         [](TFZorvane& v) {
             v.Edit1->SetText(L"");
             TypeText(*v.Edit1, L"30500010913");
         },
         Fin::Dibujo, {L"\nAdvertencia: El dígito verificador del C.U.I.T. no pudo validarse."}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // TearDown followed by SetUp gives every row a fresh window inside this one TEST_F.
        TearDown();
        SetUp();
        respondedor.vistas.clear();
        EscribirDatosValidos(*ventana);
        // The first voucher is drawn so that there are products whose pointers the second request
        // may keep or replace.
        ASSERT_TRUE(Generar());
        const TBitmap* bitmap = ventana->FBitmapSimbolo.get();
        const TPngImage* png = ventana->FPngSimbolo.get();
        const TMetafile* metafile = ventana->FMetafileSimbolo.get();
        CambiarCAI(kOtroCAI);
        caso.preparar(*ventana);
        // Each row starts on the tab opposite the one it should end on (1 for check failures,
        // which expect 0; 0 for the rest, where Dimensiones expects 1), so any tab change the
        // request makes shows.
        ventana->PageControl1->SetActivePageIndex(caso.fin == Fin::Comprobacion ? 1 : 0);
        const TEdit* campoCAI = ventana->FEditCAI.get();
        const TWinControl* foco = ventana->ActiveControl();
        // Cleared so that mensajes holds only what the second request showed.
        respondedor.vistas.clear();

        const bool dibujo = Generar();

        std::vector<std::wstring> mensajes;
        for (const Pregunta& vista : respondedor.vistas) mensajes.push_back(vista.texto);
        EXPECT_EQ(mensajes, caso.mensajes);
        EXPECT_EQ(dibujo, caso.fin == Fin::Dibujo);
        EXPECT_EQ(ventana->Image1->HasPicture(), caso.fin == Fin::Dibujo);
        // New requires all three pointers to change and old requires none to change; a mix fails
        // both checks.
        const bool productosNuevos = ventana->FBitmapSimbolo.get() != bitmap && ventana->FPngSimbolo.get() != png &&
                                     ventana->FMetafileSimbolo.get() != metafile;
        const bool productosViejos = ventana->FBitmapSimbolo.get() == bitmap && ventana->FPngSimbolo.get() == png &&
                                     ventana->FMetafileSimbolo.get() == metafile;
        switch (caso.fin) {
            case Fin::Comprobacion:
                EXPECT_EQ(ventana->PageControl1->ActivePageIndex(), 0);
                // A failed check keeps nothing of the second request: the code is still the first
                // voucher's.
                EXPECT_EQ(ventana->FCodigoNumerico, ComoDigitos(simbolo_prueba::kCodigoEjemplo));
                EXPECT_EQ(ventana->EditCodigoNumerico->Text(), kDigitos);
                EXPECT_TRUE(productosViejos);
                EXPECT_EQ(ventana->FEditCAI.get(), campoCAI);
                break;
            case Fin::Dimensiones:
                EXPECT_EQ(respondedor.vistas.at(0).titulo, L"Datos incompletos");
                EXPECT_EQ(ventana->PageControl1->ActivePageIndex(), 1);
                // The size check runs after the new code and its 42 patterns are built, but the
                // edit box, pictures and CAI field still belong to the first voucher.
                EXPECT_EQ(ventana->FCodigoNumerico, ComoDigitos(kOtrosDigitos));
                EXPECT_EQ(ventana->FPatrones.size(), 42u);
                EXPECT_EQ(ventana->EditCodigoNumerico->Text(), kDigitos);
                EXPECT_TRUE(productosViejos);
                EXPECT_EQ(ventana->FEditCAI.get(), campoCAI);
                EXPECT_EQ(ventana->ActiveControl(), foco) << "no field is focused";
                break;
            case Fin::Dibujo:
                EXPECT_EQ(ventana->PageControl1->ActivePageIndex(), 0);
                EXPECT_EQ(ventana->FPatrones.size(), ventana->FCodigoNumerico.size());
                // Characters 11 to 40 are the segments after the CUIT, 3 + 5 + 14 + 8 = 30. The
                // CUIT and check digit are skipped because the "CUIT check digit off" row changes
                // the CUIT.
                EXPECT_EQ(ventana->EditCodigoNumerico->Text().substr(11, 30),
                          std::wstring(kOtrosDigitos.begin(), kOtrosDigitos.end()).substr(11, 30));
                EXPECT_TRUE(productosNuevos);
                EXPECT_FALSE(ventana->FDatosModificados);
                EXPECT_NE(ventana->FEditCAI.get(), campoCAI);
                EXPECT_EQ(ventana->FEditCAI->Text(), kOtroCAI);
                break;
        }
    }
}

TEST_F(ComandoGenerarTest, TheMenuItemAndCtrlGWorkAsTheButton) {
    const struct {
        const char* nombre;
        std::function<void(TFZorvane&)> pedir;
    } formas[] = {
        {"button", [](TFZorvane& v) { v.BtnVistaPrevia->Click(); }},
        {"menu item", [](TFZorvane& v) { v.Generarimagen1->Click(); }},
        {"Ctrl+G", [](TFZorvane& v) { ASSERT_TRUE(PressShortCut(v, scCtrl + 'G')); }},
    };
    for (const auto& forma : formas) {
        SCOPED_TRACE(forma.nombre);
        TearDown();
        SetUp();
        respondedor.vistas.clear();
        EscribirDatosValidos(*ventana);
        // With the CUIT empty, the first attempt stops at the check with one message, and no
        // bitmap exists yet because nothing was drawn before.
        ventana->Edit1->SetText(L"");
        forma.pedir(*ventana);
        ASSERT_EQ(respondedor.vistas.size(), 1u);
        EXPECT_EQ(respondedor.vistas[0].texto, L"Debe escribir un número de C.U.I.T.");
        EXPECT_EQ(ventana->FBitmapSimbolo, nullptr);

        // The CUIT is typed with hyphens, and the request still yields kDigitos, the same digits
        // as the plain form.
        TypeText(*ventana->Edit1, L"30-50001091-2");
        const TEdit* campoCAI = ventana->FEditCAI.get();
        forma.pedir(*ventana);
        // A successful run adds no message, so the count stays at the one from the failed check.
        EXPECT_EQ(respondedor.vistas.size(), 1u) << "nothing more to say";
        EXPECT_EQ(ventana->EditCodigoNumerico->Text(), kDigitos);
        EXPECT_TRUE(ventana->Image1->HasPicture());
        EXPECT_NE(ventana->FEditCAI.get(), campoCAI);
    }
}

TEST_F(ComandoGenerarTest, TheSameRequestTwiceDrawsTheSameSymbolWithANewCaiFieldEachTime) {
    EscribirDatosValidos(*ventana);
    ASSERT_TRUE(Generar());
    // Assign keeps a copy of the pixels, because the second run replaces FBitmapSimbolo. The two
    // runs are compared by pixels and EMF bytes.
    TBitmap primero;
    primero.Assign(*ventana->FBitmapSimbolo);
    const std::vector<std::uint8_t> emf = ventana->FMetafileSimbolo->Bytes();
    const TEdit* campoCAI = ventana->FEditCAI.get();
    ASSERT_TRUE(Generar());
    EXPECT_TRUE(simbolo_prueba::MismosPixeles(*ventana->FBitmapSimbolo, primero));
    EXPECT_EQ(ventana->FMetafileSimbolo->Bytes(), emf);
    EXPECT_NE(ventana->FEditCAI.get(), campoCAI);
    EXPECT_EQ(ventana->FEditCAI->Text(), L"12345678901234");
}

TEST_F(ComandoGenerarTest, ARenderingTooLargeIsReportedAndTheEarlierPicturesCanStillBeUsed) {
    EscribirDatosValidos(*ventana);
    ASSERT_TRUE(Generar());
    const TBitmap* bitmap = ventana->FBitmapSimbolo.get();
    // The PNG and EMF are saved as bytes so their content can be compared, while the bitmap is
    // compared by pointer.
    const std::vector<std::uint8_t> png = ventana->FPngSimbolo->Encode();
    const std::vector<std::uint8_t> emf = ventana->FMetafileSimbolo->Bytes();
    const TEdit* campoCAI = ventana->FEditCAI.get();

    // With FAltura at 2000000000 the message reports a height of 2000000004, that is FAltura plus
    // 4, against the width of 431.
    ventana->FAltura = 2000000000;
    ventana->BtnVistaPrevia->Click();
    ASSERT_EQ(respondedor.vistas.size(), 1u);
    EXPECT_EQ(respondedor.vistas[0].tipo, ModalRequest::Kind::MessageBox);
    EXPECT_EQ(respondedor.vistas[0].texto, L"No hay memoria suficiente para una imagen de 431 x 2000000004 píxeles.");
    // The preview is left empty even though the earlier bitmap, PNG and metafile stay in place
    // unchanged.
    EXPECT_FALSE(ventana->Image1->HasPicture());
    EXPECT_EQ(ventana->EditCodigoNumerico->Text(), kDigitos);
    EXPECT_EQ(ventana->FBitmapSimbolo.get(), bitmap);
    EXPECT_EQ(ventana->FPngSimbolo->Encode(), png);
    EXPECT_EQ(ventana->FMetafileSimbolo->Bytes(), emf);
    EXPECT_EQ(ventana->FEditCAI.get(), campoCAI) << "the request ended in the renderer";

    // Back to 55, the next click draws again and shows no further message.
    ventana->FAltura = 55;
    ventana->BtnVistaPrevia->Click();
    EXPECT_EQ(respondedor.vistas.size(), 1u);
    EXPECT_TRUE(ventana->Image1->HasPicture());
}

}  // namespace
