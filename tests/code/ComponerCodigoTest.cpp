// The 42-digit code and its patterns as values, without a window.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "code/CodigoNumerico.h"
#include "code/TablaPatrones.h"

namespace {

std::map<int, std::string> Tabla() {
    std::map<int, std::string> tabla;
    LlenarTablaPatrones(tabla);
    return tabla;
}

TEST(ComponerCodigo, TheExampleVoucherGivesItsCodeCheckDigitAndPatterns) {
    std::vector<int> codigo;
    ComponerCodigo({L"30500010912", L"001.  Facturas A", L"00001", L"12345678901234", L"20201231"}, codigo);
    EXPECT_EQ(TextoDeDigitos(codigo), L"305000109120010000112345678901234202012311");
    const std::vector<std::string> patrones = PatronesDe(codigo, Tabla());
    ASSERT_EQ(patrones.size(), 42u);
    EXPECT_EQ(std::vector<std::string>(patrones.begin(), patrones.begin() + 4),
              (std::vector<std::string>{"wwnnn", "nnwwn", "wnwnn", "nnwwn"}));
}

struct CasoVerificador {
    std::wstring cuit;
    std::wstring tipo;
    std::wstring codigo;
};

TEST(ComponerCodigo, TheCheckDigitAndThePairing) {
    const std::vector<CasoVerificador> casos = {
        {L"", L"213. Nota de Crédito Electrónica MiPyME (FCE) C", L"2134"},  // S = 3 x 5 + 1 = 16
        {L"", L"011.  Factura C", L"0116"},                                    // S = 3 x 1 + 1 = 4
        // An odd count gets a leading 0 and the check digit stays last: S = 3 x 5 + 1 = 16.
        {L"5", L"001.  Facturas A", L"050014"},
        {L"0", L"000. ", L"000000"},  // S = 0 gives 0, not 10
    };
    for (const CasoVerificador& caso : casos) {
        SCOPED_TRACE(::testing::PrintToString(caso.tipo));
        std::vector<int> codigo;
        ComponerCodigo({caso.cuit, caso.tipo, L"", L"", L""}, codigo);
        EXPECT_EQ(TextoDeDigitos(codigo), caso.codigo);
    }
}

}  // namespace
