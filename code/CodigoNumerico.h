#pragma once
// The 42-digit code of the voucher and its Interleaved 2 of 5 patterns, from the
// fields the checks have passed.
#include <map>
#include <string>
#include <vector>

struct CamposDelCodigo {
    std::wstring digitosCUIT;
    std::wstring tipoDeComprobante;  // the chosen item's text, "001.  Facturas A"
    std::wstring puntoDeVenta;
    std::wstring cai;
    std::wstring digitosVencimiento;  // yyyymmdd
};

// Appends the code's digits and its check digit to codigo. A character that is not a
// plain digit raises EConvertError; the digits appended before it stay.
void ComponerCodigo(const CamposDelCodigo& campos, std::vector<int>& codigo);
// The text of the digits, one character each, as the code field shows them.
std::wstring TextoDeDigitos(const std::vector<int>& codigo);
// The pattern of each digit, in order.
std::vector<std::string> PatronesDe(const std::vector<int>& codigo, const std::map<int, std::string>& tabla);
