// The checks of the voucher data: what each field accepts, the message of each
// failure, the tab and the field the user is sent back to, and what the checks leave.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/ValidarDatos.h"
#include "support/VentanaPrincipal.h"

namespace {

// One shown message, as the checks under test produce it; the defaulted == lets gtest compare
// whole lists of them.
struct Mensaje {
    std::wstring texto;
    std::wstring titulo;
    bool operator==(const Mensaje&) const = default;
};

// Prints both strings when a comparison fails.
void PrintTo(const Mensaje& mensaje, std::ostream* os) {
    *os << ::testing::PrintToString(mensaje.texto) << " / " << ::testing::PrintToString(mensaje.titulo);
}

// The expected texts and captions of each check. kCuitNoVerificado is shown as a warning while the
// checks go on; each of the others stops them.
const Mensaje kCuitVacio{L"Debe escribir un número de C.U.I.T.", L"C.U.I.T. inválido"};
const Mensaje kCuitMalFormado{L"El número de C.U.I.T. no tiene un formato válido.", L"C.U.I.T. inválido"};
const Mensaje kCuitNoVerificado{L"\nAdvertencia: El dígito verificador del C.U.I.T. no pudo validarse.",
                                L"C.U.I.T. - no validado"};
const Mensaje kSinTipo{L"\nSeleccione el \"Tipo de Comprobante\".", L"Tipo de Comprobante inválido"};
const Mensaje kPuntoDeVentaLargo{L"\n\"Punto de venta\" acepta hasta 5 dígitos numéricos.", L"Punto de venta inválido"};
const Mensaje kPuntoDeVentaNoNumerico{
    L"El \"Punto de venta\" debe ser un número de 5 dígitos completados con ceros a la izquierda (00003, por ejemplo).",
    L"Punto de venta"};
const Mensaje kCaiInvalido{L"El \"Código de Autorización de Impresión\" debe ser un número de 14 dígitos.",
                           L"CAI inválido"};
const Mensaje kFechaVacia{L"Debe escribir una Fecha de Vencimiento.", L"Fecha de Vencimiento"};
const Mensaje kFechaInvalida{
    L"La \"Fecha de vencimiento\" no es una fecha válida.\nCompruebe que sea: DD/MM/AAAA; con:\n2 dígitos para el "
    L"día;\n2 dígitos para el mes y\n4 dígitos para el año.",
    L"Fecha de vencimiento"};

// Fixture over the main window: every test starts with data that passes every check, so a test
// changes only the field it is about.
class Validaciones : public VentanaPrincipal {
protected:
    void SetUp() override {
        VentanaPrincipal::SetUp();
        ventana->Edit1->SetText(L"30-50001091-2");
        ventana->ComboBox1->SetItemIndex(0);
        ventana->EPtoVenta->SetText(L"00001");
        ventana->FEditCAI->SetText(L"12345678901234");
        ventana->Edit4->SetText(L"31/12/2020");
    }

    // The user is on the "Opciones" tab and has just pressed "Generar imagen".
    void DesdeOpciones() {
        ventana->PageControl1->SetActivePageIndex(1);
        ventana->BtnVistaPrevia->SetFocus();
        // Clearing vistas drops any message shown during setup, so Mensajes holds only what the
        // check under test shows.
        respondedor.vistas.clear();
    }

    // Copies each recorded vista's text and caption, in the order they were shown.
    std::vector<Mensaje> Mensajes() const {
        std::vector<Mensaje> mensajes;
        for (const Pregunta& vista : respondedor.vistas) mensajes.push_back({vista.texto, vista.titulo});
        return mensajes;
    }

    // Sets the CUIT field's text colour through SetFont, so a test can leave a stale red behind
    // before a check.
    void PintarCUIT(TColor color) {
        TFont fuente = ventana->Edit1->Font();
        fuente.Color = color;
        ventana->Edit1->SetFont(fuente);
    }

    TColor ColorCUIT() const { return ventana->Edit1->Font().Color; }
};

struct CasoCUIT {
    std::wstring texto;
    std::wstring digitos;                // the result; empty on a failure
    std::vector<Mensaje> mensajes;
    TColor color;
};

TEST_F(Validaciones, ValidarCuitReadsTheDigitsAndJudgesTheirFormAndCheckDigit) {
    // The cases show the stripping rule. A text of exactly 11 characters is judged as it stands,
    // while any other length first drops every non-digit. So 12 digits stay 12 and fail,
    // "3050001091-2" loses its dash and passes, and text with no digit becomes empty and gets
    // kCuitVacio without red.
    const std::vector<CasoCUIT> casos = {
        // 3×5 + 5×3 + 1×5 + 9×3 + 1×2 = 64, r = 9, and 11 − 9 = 2.
        {L"30-50001091-2", L"30500010912", {}, clWindowText},
        {L"30500010912", L"30500010912", {}, clWindowText},
        {L" 30500010912 ", L"30500010912", {}, clWindowText},
        {L"30--500010912", L"30500010912", {}, clWindowText},
        {L"3050001091-2", L"30500010912", {}, clWindowText},
        {L"23000000000", L"23000000000", {}, clWindowText},  // sum 22, r = 0, last digit 0
        {L"20000000019", L"20000000019", {}, clWindowText},  // sum 12, r = 1, last digit 9
        {L"20000000001", L"20000000001", {}, clWindowText},  // sum 10, r = 10, last digit 1
        // Only a warning: the digits are still the result.
        {L"20000000000", L"20000000000", {kCuitNoVerificado}, clRed},
        {L"20-00000000-0", L"20000000000", {kCuitNoVerificado}, clRed},
        {L"", L"", {kCuitVacio}, clWindowText},
        {L"     ", L"", {kCuitVacio}, clWindowText},
        {L"ab-cd-ef-ghij", L"", {kCuitVacio}, clWindowText},
        {L"305000109123", L"", {kCuitMalFormado}, clRed},   // 12 digits keep them all
        {L"3050001091234", L"", {kCuitMalFormado}, clRed},
        {L"3050001091-", L"", {kCuitMalFormado}, clRed},    // 11 characters are not stripped
        {L"ab-cd-ef-gh", L"", {kCuitMalFormado}, clRed},
        {L"3050001091", L"", {kCuitMalFormado}, clRed},
        {L"3050001091a", L"", {kCuitMalFormado}, clRed},
        {L"30-5000109-1", L"", {kCuitMalFormado}, clRed},   // 10 digits once stripped
        // Digits of another script are not digits to this program.
        {L"\uFF13\uFF10\uFF15\uFF10\uFF10\uFF10\uFF11\uFF10\uFF19\uFF11\uFF12", L"", {kCuitMalFormado}, clRed},
    };
    // Every run first paints the field red, so an expected clWindowText proves that the check
    // itself resets the colour, on success and on an empty CUIT.
    for (const CasoCUIT& caso : casos) {
        SCOPED_TRACE(::testing::PrintToString(caso.texto));
        ventana->Edit1->SetText(caso.texto);
        PintarCUIT(clRed);  // left so by an earlier run
        DesdeOpciones();

        EXPECT_EQ(ValidarCUIT(ventana), caso.digitos);

        EXPECT_EQ(Mensajes(), caso.mensajes);
        EXPECT_EQ(ColorCUIT(), caso.color);
        // The check reads the field but never rewrites its text.
        EXPECT_EQ(ventana->Edit1->Text(), caso.texto);
        // Any message, a warning included, brings the data tab (index 0) forward; with no message
        // the Opciones tab stays.
        EXPECT_EQ(ventana->PageControl1->ActivePageIndex(), caso.mensajes.empty() ? 1 : 0);
        const TWinControl* enfocado = ventana->BtnVistaPrevia.get();
        // Only a failure, which gives empty digits, moves the focus to the CUIT field; a warning
        // leaves it on the button.
        if (caso.digitos.empty()) enfocado = ventana->Edit1.get();
        EXPECT_EQ(ventana->ActiveControl(), enfocado);
    }
}

// One failing field: cambio breaks it on the window, mensaje is the only message expected, and
// campo picks the control that must end up with the focus.
struct CasoFallo {
    const char* nombre;
    std::function<void(TFZorvane&)> cambio;
    Mensaje mensaje;
    std::function<TWinControl*(TFZorvane&)> campo;
};

// Lets gtest print a case by its name.
void PrintTo(const CasoFallo& caso, std::ostream* os) { *os << caso.nombre; }

class ValidacionesFallo : public Validaciones, public ::testing::WithParamInterface<CasoFallo> {};

TEST_P(ValidacionesFallo, ShowsItsMessageBringsDatosForwardAndFocusesTheField) {
    const CasoFallo& caso = GetParam();
    caso.cambio(*ventana);
    DesdeOpciones();
    int paginaAlMostrar = -1;
    // The handler runs while the message is shown and records the active tab at that moment, which
    // must still be Opciones.
    respondedor.Luego([&](ModalRequest&) {
        paginaAlMostrar = ventana->PageControl1->ActivePageIndex();
        return 1;
    });

    EXPECT_FALSE(ValidarDatos(ventana));

    EXPECT_EQ(Mensajes(), std::vector<Mensaje>{caso.mensaje});
    EXPECT_EQ(paginaAlMostrar, 1) << "the tab changes once the message is closed";
    EXPECT_EQ(ventana->PageControl1->ActivePageIndex(), 0);
    EXPECT_EQ(ventana->ActiveControl(), caso.campo(*ventana));
}

TWinControl* CampoCUIT(TFZorvane& v) { return v.Edit1.get(); }
TWinControl* CampoTipo(TFZorvane& v) { return v.ComboBox1.get(); }
TWinControl* CampoPuntoDeVenta(TFZorvane& v) { return v.EPtoVenta.get(); }
TWinControl* CampoCAI(TFZorvane& v) { return v.FEditCAI.get(); }
TWinControl* CampoFecha(TFZorvane& v) { return v.Edit4.get(); }

// Builds a case that writes texto into the date field and expects kFechaInvalida with the focus on
// that field. The lambda keeps only the pointer, so texto must outlive the test, as string
// literals do.
CasoFallo FalloDeFecha(const char* nombre, const wchar_t* texto) {
    return {nombre, [texto](TFZorvane& v) { v.Edit4->SetText(texto); }, kFechaInvalida, CampoFecha};
}

// Builds the same kind of case for the CAI field, expecting kCaiInvalido.
CasoFallo FalloDeCAI(const char* nombre, const wchar_t* texto) {
    return {nombre, [texto](TFZorvane& v) { v.FEditCAI->SetText(texto); }, kCaiInvalido, CampoCAI};
}

// The name generator uses each nombre as the test's name, so each nombre must be unique and valid
// as a test name.
INSTANTIATE_TEST_SUITE_P(
    Campos, ValidacionesFallo,
    ::testing::Values(
        CasoFallo{"EmptyCuit", [](TFZorvane& v) { v.Edit1->SetText(L""); }, kCuitVacio, CampoCUIT},
        CasoFallo{"CuitOfTenDigits", [](TFZorvane& v) { v.Edit1->SetText(L"3050001091"); }, kCuitMalFormado,
                  CampoCUIT},
        CasoFallo{"NoVoucherType", [](TFZorvane& v) { v.ComboBox1->SetItemIndex(-1); }, kSinTipo, CampoTipo},
        CasoFallo{"PointOfSaleWithALetter", [](TFZorvane& v) { v.EPtoVenta->SetText(L"12a"); },
                  kPuntoDeVentaNoNumerico, CampoPuntoDeVenta},
        CasoFallo{"PointOfSaleOfFiveWithABlank", [](TFZorvane& v) { v.EPtoVenta->SetText(L" 0001"); },
                  kPuntoDeVentaNoNumerico, CampoPuntoDeVenta},
        FalloDeCAI("EmptyCai", L""), FalloDeCAI("CaiOfThirteenDigits", L"1234567890123"),
        FalloDeCAI("CaiWithALetter", L"1234567890123a"),
        CasoFallo{"EmptyDate", [](TFZorvane& v) { v.Edit4->SetText(L""); }, kFechaVacia, CampoFecha},
        FalloDeFecha("YearBefore2015", L"31/12/2014"), FalloDeFecha("Day32", L"32/01/2020"),
        FalloDeFecha("Month13", L"01/13/2020"), FalloDeFecha("SeparatorsInEightCharacters", L"1/1/2020"),
        FalloDeFecha("YearFirst", L"2020-01-01"), FalloDeFecha("NineCharacters", L"311220201"),
        FalloDeFecha("SevenCharacters", L"3112202"), FalloDeFecha("BlankInTheDay", L" 1/12/2020"),
        FalloDeFecha("SignedMonth", L"01/+1/2020"),
        // A day that does not exist in its month would put an impossible expiry into the code.
        FalloDeFecha("DayZero", L"00/12/2020"), FalloDeFecha("MonthZero", L"15/00/2020"),
        FalloDeFecha("DayAndMonthZero", L"00/00/2015"), FalloDeFecha("February31", L"31-02-2099"),
        FalloDeFecha("February29OfACommonYear", L"29/02/2023"), FalloDeFecha("February29Of2100", L"29022100"),
        FalloDeFecha("April31", L"31/04/2024")),
    [](const ::testing::TestParamInfo<CasoFallo>& info) { return std::string(info.param.nombre); });

// A missing voucher type also opens the combo box's list for the user.
TEST_F(Validaciones, WithoutAVoucherTypeTheListIsDroppedDown) {
    ventana->ComboBox1->SetItemIndex(-1);
    ASSERT_FALSE(ventana->ComboBox1->DroppedDown());
    EXPECT_FALSE(ValidarDatos(ventana));
    EXPECT_TRUE(ventana->ComboBox1->DroppedDown());
}

TEST_F(Validaciones, APointOfSaleLongerThanFiveCharactersIsRefusedAsItStands) {
    // Only text written from code (a loaded record) can be that long.
    ventana->EPtoVenta->SetMaxLength(0);
    ventana->EPtoVenta->SetText(L"123456");
    DesdeOpciones();
    EXPECT_FALSE(ValidarDatos(ventana));
    EXPECT_EQ(Mensajes(), std::vector<Mensaje>{kPuntoDeVentaLargo});
    // A text over five characters is refused as it stands, with no padding or trimming.
    EXPECT_EQ(ventana->EPtoVenta->Text(), L"123456");
    EXPECT_EQ(ventana->PageControl1->ActivePageIndex(), 0);
    EXPECT_EQ(ventana->ActiveControl(), ventana->EPtoVenta.get());
}

struct CasoPuntoDeVenta {
    std::wstring escrito;
    std::wstring queda;
    bool valido;
};

TEST_F(Validaciones, ThePointOfSaleIsPaddedWithZerosInItsField) {
    // The field is left-padded with zeros to five characters even when the result is then refused,
    // and empty text becomes 00001.
    const std::vector<CasoPuntoDeVenta> casos = {
        {L"", L"00001", true},     {L"3", L"00003", true},      {L"12", L"00012", true},
        {L"123", L"00123", true},  {L"1234", L"01234", true},   {L"00007", L"00007", true},
        {L"12a", L"0012a", false}, {L"a", L"0000a", false},     {L"1 2", L"001 2", false},
    };
    for (const CasoPuntoDeVenta& caso : casos) {
        SCOPED_TRACE(::testing::PrintToString(caso.escrito));
        ventana->EPtoVenta->SetText(caso.escrito);
        // Reset before each case so the flag reflects only this run's write to the field.
        ventana->FDatosModificados = false;
        respondedor.vistas.clear();

        EXPECT_EQ(ValidarDatos(ventana), caso.valido);

        EXPECT_EQ(ventana->EPtoVenta->Text(), caso.queda);
        // Writing the field counts as a change of the data, as typing would.
        EXPECT_EQ(ventana->FDatosModificados, caso.queda != caso.escrito);
        EXPECT_EQ(Mensajes(), caso.valido ? std::vector<Mensaje>{} : std::vector<Mensaje>{kPuntoDeVentaNoNumerico});
    }
}

struct CasoFecha {
    std::wstring texto;
    std::wstring digitos;
};

TEST_F(Validaciones, AValidDateIsKeptAsYearMonthDay) {
    // Day, month and year are rearranged to YYYYMMDD. The separators '/', '-' and '.' are all
    // accepted, as is the bare eight-digit form.
    const std::vector<CasoFecha> casos = {
        {L"31/12/2015", L"20151231"},
        {L"31122015", L"20151231"},
        {L"29/02/2024", L"20240229"},  // a leap year
        {L"29-02-2400", L"24000229"},  // divisible by 400
        {L"01.06.2024", L"20240601"},
    };
    for (const CasoFecha& caso : casos) {
        SCOPED_TRACE(::testing::PrintToString(caso.texto));
        ventana->Edit4->SetText(caso.texto);
        respondedor.vistas.clear();
        EXPECT_TRUE(ValidarDatos(ventana));
        EXPECT_EQ(ventana->FDigitosVencimiento, caso.digitos);
        EXPECT_TRUE(Mensajes().empty());
    }
}

// Point of sale 7 is padded to 00007, and a run with nothing wrong shows no message at all.
TEST_F(Validaciones, OnSuccessEveryFieldHoldsItsDigits) {
    ventana->EPtoVenta->SetText(L"7");
    EXPECT_TRUE(ValidarDatos(ventana));
    EXPECT_TRUE(respondedor.vistas.empty());
    EXPECT_EQ(ventana->FDigitosCUIT, L"30500010912");
    EXPECT_EQ(ventana->EPtoVenta->Text(), L"00007");
    EXPECT_EQ(ventana->FEditCAI->Text(), L"12345678901234");
    EXPECT_EQ(ventana->FDigitosVencimiento, L"20201231");
    EXPECT_EQ(ventana->Edit1->Font().Color, clWindowText);
}

// The check digit fails, yet ValidarDatos returns true. The warning is the only message and the
// data tab comes forward, but the focus stays on the button because no field failed.
TEST_F(Validaciones, ACheckDigitThatDoesNotVerifyOnlyWarnsAndTheChecksGoOn) {
    ventana->Edit1->SetText(L"20000000000");
    ventana->EPtoVenta->SetText(L"3");
    ventana->Edit4->SetText(L"01/06/2024");
    DesdeOpciones();
    EXPECT_TRUE(ValidarDatos(ventana));
    EXPECT_EQ(Mensajes(), std::vector<Mensaje>{kCuitNoVerificado});
    EXPECT_EQ(ventana->FDigitosCUIT, L"20000000000");
    EXPECT_EQ(ventana->EPtoVenta->Text(), L"00003");
    EXPECT_EQ(ventana->FDigitosVencimiento, L"20240601");
    EXPECT_EQ(ColorCUIT(), clRed);
    EXPECT_EQ(ventana->PageControl1->ActivePageIndex(), 0);
    EXPECT_EQ(ventana->ActiveControl(), ventana->BtnVistaPrevia.get());

    // The next run that passes puts the normal colour back.
    ventana->Edit1->SetText(L"30500010912");
    EXPECT_TRUE(ValidarDatos(ventana));
    EXPECT_EQ(ColorCUIT(), clWindowText);
}

// The CUIT digits are stored as soon as that check runs, before the CAI "123" fails. The date
// check is never reached, so FDigitosVencimiento keeps the value of the last success.
TEST_F(Validaciones, AFailureKeepsTheDateOfTheLastSuccessAndTheCuitOfThisRun) {
    ASSERT_TRUE(ValidarDatos(ventana));
    ASSERT_EQ(ventana->FDigitosVencimiento, L"20201231");

    ventana->Edit1->SetText(L"23000000000");
    ventana->FEditCAI->SetText(L"123");
    ventana->Edit4->SetText(L"01/01/2030");
    EXPECT_FALSE(ValidarDatos(ventana));
    EXPECT_EQ(ventana->FDigitosCUIT, L"23000000000");
    EXPECT_EQ(ventana->FDigitosVencimiento, L"20201231");

    // An empty CUIT fails the first check and clears the stored CUIT digits.
    ventana->Edit1->SetText(L"");
    EXPECT_FALSE(ValidarDatos(ventana));
    EXPECT_TRUE(ventana->FDigitosCUIT.empty());
    EXPECT_EQ(ventana->FDigitosVencimiento, L"20201231");
}

TEST_F(Validaciones, OnlyTheFirstFailingFieldIsReported) {
    ventana->Edit1->SetText(L"20000000000");  // a warning first
    ventana->EPtoVenta->SetText(L"12a");
    ventana->FEditCAI->SetText(L"");
    ventana->Edit4->SetText(L"");
    EXPECT_FALSE(ValidarDatos(ventana));
    // The warning is shown and checking goes on, but the point of sale's failure stops it, so the
    // empty CAI and date give no message.
    EXPECT_EQ(Mensajes(), (std::vector<Mensaje>{kCuitNoVerificado, kPuntoDeVentaNoNumerico}));
    EXPECT_EQ(ventana->ActiveControl(), ventana->EPtoVenta.get());
}

// With the CAI control gone the check still fails with kCaiInvalido and brings the data tab
// forward, but no field receives the focus.
TEST_F(Validaciones, WithoutTheCaiFieldTheCaiCheckFailsWithoutMovingTheFocus) {
    ventana->FEditCAI.reset();
    DesdeOpciones();
    EXPECT_FALSE(ValidarDatos(ventana));
    EXPECT_EQ(Mensajes(), std::vector<Mensaje>{kCaiInvalido});
    EXPECT_EQ(ventana->PageControl1->ActivePageIndex(), 0);
    EXPECT_EQ(ventana->ActiveControl(), ventana->BtnVistaPrevia.get());
}

}  // namespace
