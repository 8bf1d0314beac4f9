#pragma once
// Voucher data that passes every check, typed as a person would, and the code it gives.
#include <string>

#include "app/VentanaPrincipal.h"
#include "platform/windows/UserInput.h"

namespace datos_prueba {

// CUIT 30500010912, "001", point of sale 00001, CAI 12345678901234, expiry 31/12/2020.
inline const std::wstring kDigitos = L"305000109120010000112345678901234202012311";

inline void EscribirDatosValidos(TFZorvane& ventana) {
    TypeText(*ventana.Edit1, L"30500010912");
    ventana.ComboBox1->SetItemIndex(0);
    TypeText(*ventana.EPtoVenta, L"1");
    TypeText(*ventana.FEditCAI, L"12345678901234");
    TypeText(*ventana.Edit4, L"31/12/2020");
}

}  // namespace datos_prueba
