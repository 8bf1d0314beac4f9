// The checks of the voucher data as values, without a window: which field fails first,
// with which message, and what the fields hold when every check passes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "code/Validaciones.h"

namespace {

// A voucher that passes every check: a CUIT with dashes, a type chosen, point of sale 1, a
// 14-digit CAI and a date in DD/MM/YYYY.
DatosTecleados Ejemplo() { return {L"30-50001091-2", true, L"1", L"12345678901234", L"31/12/2020"}; }

// On success the CUIT loses its dashes, the point of sale is padded to five digits and the date
// becomes YYYYMMDD.
TEST(RevisarDatos, TheExampleVoucherPassesAndLeavesItsDigits) {
    const RevisionDeDatos revision = RevisarDatos(Ejemplo());
    EXPECT_FALSE(revision.falla.has_value());
    EXPECT_EQ(revision.cuit.digitos, L"30500010912");
    EXPECT_EQ(revision.cuit.mensaje, nullptr);
    EXPECT_EQ(revision.puntoDeVenta, L"00001");
    EXPECT_EQ(revision.digitosVencimiento, L"20201231");
}

struct CasoCUIT {
    std::wstring texto;
    std::wstring digitos;
    const MensajeValidacion* mensaje;
    bool rojo;
};

TEST(RevisarDatos, TheCuitCheckDigitCases) {
    // 20000000000 has the same sum of 10 and remainder 10 as 20000000001 but ends in 0, so only it
    // fails the check digit. marcarEnRojo is set for that case and for a malformed text, but not
    // for an empty one.
    const std::vector<CasoCUIT> casos = {
        {L"30-50001091-2", L"30500010912", nullptr, false},  // sum 64, r = 9, 11 - 9 = 2
        {L"23000000000", L"23000000000", nullptr, false},    // r = 0, last digit 0
        {L"20000000019", L"20000000019", nullptr, false},    // r = 1, last digit 9
        {L"20000000001", L"20000000001", nullptr, false},    // r = 10, last digit 1
        {L"20000000000", L"20000000000", &kCuitNoVerificado, true},
        {L"  ", L"", &kCuitVacio, false},
        {L"3050001091-", L"", &kCuitMalFormado, true},
    };
    for (const CasoCUIT& caso : casos) {
        SCOPED_TRACE(::testing::PrintToString(caso.texto));
        const RevisionCUIT revision = RevisarCUIT(caso.texto);
        EXPECT_EQ(revision.digitos, caso.digitos);
        EXPECT_EQ(revision.mensaje, caso.mensaje);
        EXPECT_EQ(revision.marcarEnRojo, caso.rojo);
    }
}

// Each case breaks the data through cambiar and names the field and message that must be reported.
struct CasoFalla {
    const char* nombre;
    void (*cambiar)(DatosTecleados&);
    CampoDelComprobante campo;
    const MensajeValidacion* mensaje;
};

TEST(RevisarDatos, TheFirstFailingFieldIsReportedWithItsMessage) {
    // Each case also breaks a later field (the CAI after the CUIT, the date after the type). The
    // expected field therefore shows that checking stops at the first failure, in the order CUIT,
    // type, point of sale, CAI, date.
    const CasoFalla casos[] = {
        {"cuit", [](DatosTecleados& d) { d.cuit.clear(); d.cai.reset(); }, CampoDelComprobante::CUIT, &kCuitVacio},
        {"type", [](DatosTecleados& d) { d.hayTipoDeComprobante = false; d.vencimiento.clear(); },
         CampoDelComprobante::TipoDeComprobante, &kSinTipoDeComprobante},
        {"point of sale", [](DatosTecleados& d) { d.puntoDeVenta = L"123456"; },
         CampoDelComprobante::PuntoDeVenta, &kPuntoDeVentaLargo},
        {"no cai field", [](DatosTecleados& d) { d.cai.reset(); }, CampoDelComprobante::CAI, &kCaiInvalido},
        {"empty date", [](DatosTecleados& d) { d.vencimiento.clear(); }, CampoDelComprobante::Vencimiento,
         &kFechaVacia},
    };
    for (const CasoFalla& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        DatosTecleados datos = Ejemplo();
        caso.cambiar(datos);
        const RevisionDeDatos revision = RevisarDatos(datos);
        ASSERT_TRUE(revision.falla.has_value());
        EXPECT_EQ(revision.falla->campo, caso.campo);
        EXPECT_EQ(revision.falla->mensaje, caso.mensaje);
        // Any failure leaves digitosVencimiento empty, even when the date itself is valid and
        // comes after the failing field.
        EXPECT_TRUE(revision.digitosVencimiento.empty());
    }
}

struct CasoFecha {
    std::wstring texto;
    bool existe;
};

// The expiry date must be a day of the calendar, not only numbers in range.
TEST(RevisarDatos, OnlyADayThatExistsIsAnExpiryDate) {
    // The cases show the rules: 10 characters with separators such as '/' or '-', or 8 bare
    // digits; years from 2015; day and month from 1; the month's real length; and February 29 only
    // in leap years, which excludes 2100.
    const std::vector<CasoFecha> casos = {
        {L"31/12/2015", true},  {L"31122015", true},    {L"29/02/2024", true},  {L"29/02/2028", true},
        {L"30/04/2024", true},  {L"00/12/2020", false}, {L"15/00/2020", false}, {L"00/00/2015", false},
        {L"31-02-2099", false}, {L"29/02/2023", false}, {L"29/02/2100", false}, {L"31/04/2024", false},
        {L"32/01/2020", false}, {L"01/13/2020", false}, {L"31/12/2014", false},
    };
    for (const CasoFecha& caso : casos) {
        SCOPED_TRACE(::testing::PrintToString(caso.texto));
        DatosTecleados datos = Ejemplo();
        datos.vencimiento = caso.texto;
        const RevisionDeDatos revision = RevisarDatos(datos);
        // A date that exists must give no failure. One that does not must fail on the date with
        // kFechaInvalida rather than on another field.
        EXPECT_EQ(!revision.falla.has_value(), caso.existe);
        if (!caso.existe) {
            ASSERT_TRUE(revision.falla.has_value());
            EXPECT_EQ(revision.falla->campo, CampoDelComprobante::Vencimiento);
            EXPECT_EQ(revision.falla->mensaje, &kFechaInvalida);
        }
    }
}

}  // namespace
