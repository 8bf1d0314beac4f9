// The 42-digit code of a voucher, its check digit and its Interleaved 2 of 5 patterns.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/ComponerCodigoNumerico.h"
#include "app/ValidarDatos.h"
#include "platform/system/Exceptions.h"
#include "platform/windows/UserInput.h"
#include "support/VentanaPrincipal.h"

namespace {

// The Interleaved 2 of 5 digit encoding, written out here rather than taken from the program.
const std::map<int, std::string> kPatrones = {
    {0, "nnwwn"}, {1, "wnnnw"}, {2, "nwnnw"}, {3, "wwnnn"}, {4, "nnwnw"},
    {5, "wnwnn"}, {6, "nwwnn"}, {7, "nnnww"}, {8, "wnnwn"}, {9, "nwnwn"},
};

std::wstring ComoTexto(const std::vector<int>& digitos) {
    std::wstring texto;
    for (const int digito : digitos) texto += static_cast<wchar_t>(L'0' + digito);
    return texto;
}

struct Campos {
    std::wstring cuit;
    int tipo;  // index in the voucher list
    std::wstring puntoDeVenta;
    std::wstring cai;
    std::wstring vencimiento;
};

class CodigoNumerico : public VentanaPrincipal {
protected:
    // Fields of any length: the composition trusts what the checks left.
    void Poner(const Campos& campos) {
        ventana->FDigitosCUIT = campos.cuit;
        ventana->ComboBox1->SetItemIndex(campos.tipo);
        ventana->EPtoVenta->SetText(campos.puntoDeVenta);
        ventana->FEditCAI->SetText(campos.cai);
        ventana->FDigitosVencimiento = campos.vencimiento;
    }

    void Componer() {
        ventana->FCodigoNumerico.clear();
        ComponerCodigoNumerico(ventana);
        LlenarPatrones(ventana);
    }
};

struct CasoCodigo {
    const char* nombre;
    Campos campos;
    std::wstring codigo;
};

TEST_F(CodigoNumerico, ComposesTheFieldsAndAppendsTheCheckDigit) {
    const std::vector<CasoCodigo> casos = {
        // S = 3 × 43 + 60 = 189, so the check digit is 1.
        {"001", {L"30500010912", 0, L"00001", L"12345678901234", L"20201231"},
         L"305000109120010000112345678901234202012311"},
        {"213", {L"30500010912", 73, L"00001", L"12345678901234", L"20201231"},
         L"305000109122130000112345678901234202012314"},
        {"011", {L"30500010912", 10, L"00001", L"12345678901234", L"20201231"},
         L"305000109120110000112345678901234202012318"},
        // S = 190: the check digit is 0, not 10.
        {"S multiple of 10", {L"30500010912", 0, L"00001", L"12345678901234", L"20201212"},
         L"305000109120010000112345678901234202012120"},
        // 40 digits and the check digit make 41: a 0 goes in front, and the check digit,
        // taken over the 40 digits (it would be 8 over the 41), stays last.
        {"odd count", {L"3050001092", 0, L"00001", L"12345678901234", L"20201231"},
         L"030500010920010000112345678901234202012310"},
    };
    for (const CasoCodigo& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        Poner(caso.campos);
        Componer();
        EXPECT_EQ(ComoTexto(ventana->FCodigoNumerico), caso.codigo);
        ASSERT_EQ(ventana->FPatrones.size(), ventana->FCodigoNumerico.size());
        for (std::size_t i = 0; i < ventana->FPatrones.size(); ++i) {
            EXPECT_EQ(ventana->FPatrones[i], kPatrones.at(ventana->FCodigoNumerico[i])) << "position " << i + 1;
        }
    }
}

TEST_F(CodigoNumerico, TheVoucherDataAsTypedGivesTheCodeAndItsPatterns) {
    TypeText(*ventana->Edit1, L"30-50001091-2");
    TypeText(*ventana->FEditCAI, L"12345678901234");
    TypeText(*ventana->Edit4, L"31/12/2020");
    ASSERT_TRUE(ValidarDatos(ventana));
    Componer();
    EXPECT_EQ(ComoTexto(ventana->FCodigoNumerico), L"305000109120010000112345678901234202012311");
    ASSERT_EQ(ventana->FPatrones.size(), 42u);
    EXPECT_EQ(std::vector<std::string>(ventana->FPatrones.begin(), ventana->FPatrones.begin() + 4),
              (std::vector<std::string>{"wwnnn", "nnwwn", "wnwnn", "nnwwn"}));
    EXPECT_EQ(ventana->FPatrones.back(), "wnnnw");
}

TEST_F(CodigoNumerico, EveryVoucherTypeGivesItsThreeDigitCode) {
    for (int indice = 0; indice < ventana->ComboBox1->ItemCount(); ++indice) {
        const std::wstring item = ventana->ComboBox1->Item(indice);
        SCOPED_TRACE(::testing::PrintToString(item));
        Poner({L"", indice, L"", L"", L""});
        Componer();
        // Three code digits and the check digit: even, nothing inserted.
        ASSERT_EQ(ventana->FCodigoNumerico.size(), 4u);
        EXPECT_EQ(ComoTexto(ventana->FCodigoNumerico).substr(0, 3), item.substr(0, 3));
    }
}

TEST_F(CodigoNumerico, ThePatternFillReplacesWhatWasThere) {
    ventana->FCodigoNumerico = {7, 0};
    ventana->FPatrones = {"antes", "de", "ahora"};
    LlenarPatrones(ventana);
    EXPECT_EQ(ventana->FPatrones, (std::vector<std::string>{"nnnww", "nnwwn"}));
    ventana->FCodigoNumerico.clear();
    LlenarPatrones(ventana);
    EXPECT_TRUE(ventana->FPatrones.empty());
}

TEST_F(CodigoNumerico, ACharacterThatIsNotAPlainDigitRaisesAndKeepsTheDigitsBeforeIt) {
    // A full-width zero in the fourth place of the CUIT.
    Poner({L"305\uFF10" L"0010912", 0, L"00001", L"12345678901234", L"20201231"});
    ventana->FCodigoNumerico.clear();
    EXPECT_THROW(ComponerCodigoNumerico(ventana), EConvertError);
    EXPECT_EQ(ventana->FCodigoNumerico, (std::vector<int>{3, 0, 5}));
}

}  // namespace
