#include "code/CodigoNumerico.h"

#include <cstddef>
#include <string>
#include <vector>

#include "app/VentanaPrincipal.h"
#include "platform/system/Text.h"

namespace {

// Each character is converted on its own, so anything but "0" to "9" raises
// EConvertError; the digits appended before it stay.
void AnadirDigitos(std::vector<int>& codigo, const std::wstring& texto) {
    for (const wchar_t caracter : texto) codigo.push_back(StrToInt(std::wstring(1, caracter)));
}

// Every item begins with its three-digit code followed by a point ("001.  Facturas A").
std::wstring CodigoDeComprobante(const std::wstring& item) {
    std::wstring codigo = item.substr(0, 3);
    if (const std::size_t punto = codigo.find(L'.'); punto != std::wstring::npos) codigo.erase(punto, 1);
    return TrimRight(codigo);
}

// Modulo 10 with weight 3 on the odd positions counted from 1 and weight 1 on the even ones.
int DigitoVerificador(const std::vector<int>& codigo) {
    int impares = 0;
    int pares = 0;
    for (std::size_t i = 0; i < codigo.size(); ++i) (i % 2 == 0 ? impares : pares) += codigo[i];
    const int resto = (3 * impares + pares) % 10;
    return resto == 0 ? 0 : 10 - resto;
}

}  // namespace

void ComponerCodigoNumerico(TFZorvane* ventana) {
    std::vector<int>& codigo = ventana->FCodigoNumerico;
    AnadirDigitos(codigo, ventana->FDigitosCUIT);
    AnadirDigitos(codigo, CodigoDeComprobante(ventana->ComboBox1->Text()));
    AnadirDigitos(codigo, ventana->EPtoVenta->Text());
    AnadirDigitos(codigo, ventana->FEditCAI->Text());
    AnadirDigitos(codigo, ventana->FDigitosVencimiento);
    codigo.push_back(DigitoVerificador(codigo));
    // Interleaved 2 of 5 encodes the digits in pairs.
    if (codigo.size() % 2 != 0) codigo.insert(codigo.begin(), 0);
}

void LlenarPatrones(TFZorvane* ventana) {
    std::vector<std::string>& patrones = ventana->FPatrones;
    patrones.clear();
    patrones.reserve(ventana->FCodigoNumerico.size());
    for (const int digito : ventana->FCodigoNumerico) patrones.push_back(ventana->FTablaPatrones.at(digito));
}
