// The symbols the window makes scan back to their 42 digits in two independent readers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/TiposDeComprobante.h"
#include "platform/graphics/PictureTestSupport.h"
#include "platform/system/Text.h"
#include "platform/windows/UserInput.h"
#include "support/SimboloDePrueba.h"
#include "support/VentanaPrincipal.h"

namespace {

// One voucher: the inputs as typed, and the fields as they should appear inside the 42-digit code.
struct Comprobante {
    std::string cuitSinVerificador;  // 10 digits; the check digit is worked out below
    int tipo;                        // index in the voucher list
    std::wstring puntoDeVenta;       // as typed
    std::wstring cai;
    std::wstring vencimiento;        // as typed
    std::string puntoCompleto;       // as it goes into the code
    std::string fecha;               // yyyymmdd
};

// Eleven vouchers. The expiry is typed with slashes, with no separator and with dashes. The point
// of sale is padded to five digits, and an empty one is expected as "00001". The voucher type is
// an index into kTiposDeComprobante.
const Comprobante kComprobantes[] = {
    {"3050001091", 0, L"1", L"12345678901234", L"31/12/2020", "00001", "20201231"},
    {"2012345678", 5, L"00003", L"71234567890123", L"15/03/2026", "00003", "20260315"},
    {"2712345678", 10, L"12", L"40987654321098", L"01082025", "00012", "20250801"},
    {"3071234567", 73, L"99999", L"00000000000001", L"28-02-2099", "99999", "20990228"},
    {"2300000000", 1, L"4321", L"99999999999999", L"30/06/2015", "04321", "20150630"},
    {"3360000000", 2, L"7", L"55555555555555", L"10102030", "00007", "20301010"},
    {"3400000001", 3, L"205", L"12121212121212", L"05/05/2027", "00205", "20270505"},
    {"2098765432", 9, L"10000", L"31415926535897", L"29/02/2028", "10000", "20280229"},
    {"2745678901", 40, L"8", L"27182818284590", L"31/01/2031", "00008", "20310131"},
    {"3012312312", 60, L"65432", L"16180339887498", L"12/11/2040", "65432", "20401112"},
    {"2011111111", 20, L"", L"10000000000000", L"01/01/2016", "00001", "20160101"},
};

// The CUIT's check digit, so that no warning interrupts the request.
std::string CuitCompleto(const std::string& diez) {
    // Modulus-11 check with these weights. A remainder of 0 gives 0, 1 gives 9, and any other
    // remainder r gives 11 − r. For "2012345678" the sum is 148, the remainder is 5 and the digit
    // is 6.
    static const int pesos[] = {5, 4, 3, 2, 7, 6, 5, 4, 3, 2};
    int suma = 0;
    for (int i = 0; i < 10; ++i) suma += (diez[i] - '0') * pesos[i];
    const int resto = suma % 11;
    return diez + static_cast<char>('0' + (resto == 0 ? 0 : resto == 1 ? 9 : 11 - resto));
}

// Copies each wide character into a char, which keeps the ASCII digits these strings hold.
std::string Estrecho(const std::wstring& texto) { return {texto.begin(), texto.end()}; }

std::string DigitosEsperados(const Comprobante& c) {
    // The code is built from the 11-digit CUIT, the first three characters of the voucher list
    // entry, the 5-digit point of sale, the 14-digit CAI and the 8-digit date: 41 digits.
    // ConVerificador then appends the 42nd.
    const std::string tipo = Estrecho(kTiposDeComprobante[c.tipo]).substr(0, 3);
    return simbolo_prueba::ConVerificador(CuitCompleto(c.cuitSinVerificador) + tipo + c.puntoCompleto +
                                          Estrecho(c.cai) + c.fecha);
}

std::string SinFinDeLinea(std::string texto) {
    while (!texto.empty() && (texto.back() == '\n' || texto.back() == '\r')) texto.pop_back();
    return texto;
}

class LecturaDelSimboloTest : public VentanaPrincipal {
protected:
    void Escribir(const Comprobante& c) {
        // Earlier vouchers leave text behind, so the four fields are emptied before typing. The
        // voucher type is set on the combo directly.
        for (TEdit* campo : {ventana->Edit1.get(), ventana->EPtoVenta.get(), ventana->FEditCAI.get(), ventana->Edit4.get()})
            campo->SetText(L"");
        const std::string cuit = CuitCompleto(c.cuitSinVerificador);
        TypeText(*ventana->Edit1, std::wstring(cuit.begin(), cuit.end()));
        ventana->ComboBox1->SetItemIndex(c.tipo);
        TypeText(*ventana->EPtoVenta, c.puntoDeVenta);
        TypeText(*ventana->FEditCAI, c.cai);
        TypeText(*ventana->Edit4, c.vencimiento);
    }
};

TEST_F(LecturaDelSimboloTest, ZbarAndZxingReadTheExactDigitsAtTheDefaultAndALargerSize) {
    // A missing reader fails the test instead of skipping it, so a run without the tools cannot
    // pass unread.
    ASSERT_TRUE(picture_test::ToolInstalled("zbarimg")) << "zbarimg is missing (Debian package zbar-tools)";
    ASSERT_TRUE(picture_test::ToolInstalled("ZXingReader")) << "ZXingReader is missing (Debian package zxing-cpp-tools)";
    const struct {
        int n;
        int w;
    } tamanos[] = {{1, 3}, {2, 5}};
    picture_test::ScratchFolder carpeta;
    const std::string archivo = (carpeta.Path() / "simbolo.png").string();
    // Counts vouchers read by both tools: 2 sizes × 11 vouchers = 22.
    int leidos = 0;
    for (const auto& tamano : tamanos) {
        for (const Comprobante& comprobante : kComprobantes) {
            const std::string esperados = DigitosEsperados(comprobante);
            SCOPED_TRACE(esperados + " at " + std::to_string(tamano.n) + "/" + std::to_string(tamano.w));
            ASSERT_EQ(esperados.size(), 42u);
            Escribir(comprobante);
            ventana->FBarraDelgada = tamano.n;
            ventana->FBarraGruesa = tamano.w;
            respondedor.vistas.clear();
            ASSERT_TRUE(ventana->BtnVistaPreviaClick(ventana->BtnVistaPrevia.get()));
            // The streamed message is built only when the assertion fails, and only then does
            // vistas[0] exist.
            ASSERT_TRUE(respondedor.vistas.empty()) << Estrecho(respondedor.vistas[0].texto);
            ASSERT_EQ(Estrecho(ventana->EditCodigoNumerico->Text()), esperados);
            // 132n + 85w + 44 gives 431 pixels at 1/3 and 733 at 2/5.
            ASSERT_EQ(ventana->FBitmapSimbolo->Width(), 132 * tamano.n + 85 * tamano.w + 44);
            ventana->FPngSimbolo->SaveToFile(FromUtf8(archivo));

            // --raw prints only the decoded data. Exit code 0 means a symbol was found.
            const picture_test::ToolRun zbar = picture_test::RunTool("zbarimg --nodbus --raw -q '" + archivo + "'");
            EXPECT_EQ(zbar.exitCode, 0) << zbar.output;
            EXPECT_EQ(SinFinDeLinea(zbar.output), esperados) << "zbarimg";
            // The reader is restricted to ITF, so only that decoding counts.
            const picture_test::ToolRun zxing = picture_test::RunTool("ZXingReader -format ITF -bytes '" + archivo + "'");
            EXPECT_EQ(zxing.exitCode, 0) << zxing.output;
            EXPECT_EQ(SinFinDeLinea(zxing.output), esperados) << "ZXingReader";
            ++leidos;
        }
    }
    EXPECT_EQ(leidos, 22);
}

}  // namespace
