#include "code/CodigoNumerico.h"

#include <cstddef>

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

void ComponerCodigo(const CamposDelCodigo& campos, std::vector<int>& codigo) {
    AnadirDigitos(codigo, campos.digitosCUIT);
    AnadirDigitos(codigo, CodigoDeComprobante(campos.tipoDeComprobante));
    AnadirDigitos(codigo, campos.puntoDeVenta);
    AnadirDigitos(codigo, campos.cai);
    AnadirDigitos(codigo, campos.digitosVencimiento);
    codigo.push_back(DigitoVerificador(codigo));
    // Interleaved 2 of 5 encodes the digits in pairs.
    if (codigo.size() % 2 != 0) codigo.insert(codigo.begin(), 0);
}

std::wstring TextoDeDigitos(const std::vector<int>& codigo) {
    std::wstring texto;
    texto.reserve(codigo.size());
    for (const int digito : codigo) texto += std::to_wstring(digito);
    return texto;
}

std::vector<std::string> PatronesDe(const std::vector<int>& codigo, const std::map<int, std::string>& tabla) {
    std::vector<std::string> patrones;
    patrones.reserve(codigo.size());
    for (const int digito : codigo) patrones.push_back(tabla.at(digito));
    return patrones;
}
