#pragma once
// The checks of the voucher data, as functions of the typed texts: what each field
// holds, which field fails first and with which message. Showing the message and
// sending the user back to the field is the window's part.
#include <optional>
#include <string>

#include "code/MensajesValidaciones.h"

enum class CampoDelComprobante { CUIT, TipoDeComprobante, PuntoDeVenta, CAI, Vencimiento };

// The texts as the fields hold them.
struct DatosTecleados {
    std::wstring cuit;
    bool hayTipoDeComprobante = false;
    std::wstring puntoDeVenta;
    std::optional<std::wstring> cai;  // absent when the field could not be made
    std::wstring vencimiento;
};

struct FallaDeValidacion {
    CampoDelComprobante campo;
    const MensajeValidacion* mensaje;
};

struct RevisionCUIT {
    std::wstring digitos;  // the 11 digits; empty when the field holds no CUIT
    // Set for a failure and for a check digit that does not verify, which only warns.
    const MensajeValidacion* mensaje = nullptr;
    bool marcarEnRojo = false;
};

struct RevisionDeDatos {
    RevisionCUIT cuit;
    std::optional<FallaDeValidacion> falla;  // the first field that failed
    // The point of sale as it is to be written back, padded with zeros; absent when too long.
    std::optional<std::wstring> puntoDeVenta;
    std::wstring digitosVencimiento;  // yyyymmdd, set only when every field passed
};

RevisionCUIT RevisarCUIT(const std::wstring& texto);
// Every field in order; the fields after the first failure are not examined.
RevisionDeDatos RevisarDatos(const DatosTecleados& datos);
