#include "code/Validaciones.h"

#include <array>
#include <cstddef>
#include <string>

#include "app/VentanaPrincipal.h"
#include "code/MensajesValidaciones.h"
#include "code/Puntero.h"
#include "code/Utiles.h"
#include "platform/system/Text.h"

namespace {

constexpr std::array<int, 10> kPesosCUIT = {5, 4, 3, 2, 7, 6, 5, 4, 3, 2};
constexpr std::size_t kLargoCUIT = 11;
constexpr std::size_t kLargoPuntoDeVenta = 5;
constexpr std::size_t kLargoCAI = 14;
constexpr int kPrimerAnioAceptado = 2015;

bool EsDigito(wchar_t caracter) {
    const wchar_t texto[] = {caracter, L'\0'};
    return SoloDigitos(texto);
}

void PintarCUIT(TFZorvane* ventana, TColor color) {
    TFont fuente = ventana->Edit1->Font();
    fuente.Color = color;
    ventana->Edit1->SetFont(fuente);
}

// The "Datos" tab comes forward once the message is closed, so that the field that
// takes the focus next is on screen (a hidden field cannot take it).
void Avisar(TFZorvane* ventana, const MensajeValidacion& mensaje) {
    MostrarMensaje(mensaje.texto, mensaje.titulo, nullptr);
    ventana->PageControl1->SetActivePageIndex(0);
}

bool Rechazar(TFZorvane* ventana, const MensajeValidacion& mensaje, TWinControl& campo) {
    Avisar(ventana, mensaje);
    campo.SetFocus();
    return false;
}

// The digits are read from the 8-bit form, each as its code minus that of "0".
bool DigitoVerificadorCorrecto(const std::wstring& cuit) {
    const std::string estrecha = CadenaEstrecha(cuit);
    const auto digito = [&estrecha](std::size_t posicion) {
        return static_cast<unsigned char>(estrecha[posicion]) - '0';
    };
    int suma = 0;
    for (std::size_t i = 0; i < kPesosCUIT.size(); ++i) suma += digito(i) * kPesosCUIT[i];
    const int resto = suma % 11;
    const int verificador = digito(kLargoCUIT - 1);
    if (resto == 0) return verificador == 0;
    if (resto == 1) return verificador == 9;
    return verificador == 11 - resto;
}

bool ValidarPuntoDeVenta(TFZorvane* ventana) {
    TEdit& campo = *ventana->EPtoVenta;
    const std::wstring texto = campo.Text();
    if (texto.size() > kLargoPuntoDeVenta) return Rechazar(ventana, kPuntoDeVentaLargo, campo);
    campo.SetText(texto.empty() ? L"00001" : std::wstring(kLargoPuntoDeVenta - texto.size(), L'0') + texto);
    // The zeros stay in the field even when what they pad is not a number.
    if (!SoloDigitos(campo.Text().c_str())) return Rechazar(ventana, kPuntoDeVentaNoNumerico, campo);
    return true;
}

bool ValidarCAI(TFZorvane* ventana) {
    TEdit* campo = ventana->FEditCAI.get();
    // Without the field (its making failed while the window was built) there is no
    // CAI to read and nothing to focus.
    if (campo == nullptr) {
        Avisar(ventana, kCaiInvalido);
        return false;
    }
    const std::wstring cai = campo->Text();
    if (cai.size() != kLargoCAI || !SoloDigitos(cai.c_str())) return Rechazar(ventana, kCaiInvalido, *campo);
    return true;
}

struct PartesDeFecha {
    std::wstring dia;
    std::wstring mes;
    std::wstring anio;
};

// "dd/mm/aaaa" with any separator, or "ddmmaaaa"; any other length gives no parts.
PartesDeFecha SepararFecha(const std::wstring& texto) {
    if (texto.size() == 10) return {texto.substr(0, 2), texto.substr(3, 2), texto.substr(6, 4)};
    if (texto.size() == 8) return {texto.substr(0, 2), texto.substr(2, 2), texto.substr(4, 4)};
    return {};
}

// Only the ranges are tested: day 00, month 00 and 31/02 pass.
bool FechaAceptada(const PartesDeFecha& fecha) {
    return StrToIntDef(fecha.anio, 0) >= kPrimerAnioAceptado && StrToIntDef(fecha.mes, 0) <= 12 &&
           StrToIntDef(fecha.dia, 0) <= 31 && SoloDigitos(fecha.dia.c_str()) && SoloDigitos(fecha.mes.c_str()) &&
           SoloDigitos(fecha.anio.c_str());
}

bool ValidarVencimiento(TFZorvane* ventana) {
    TEdit& campo = *ventana->Edit4;
    const std::wstring texto = campo.Text();
    if (texto.empty()) return Rechazar(ventana, kFechaVacia, campo);
    const PartesDeFecha fecha = SepararFecha(texto);
    if (!FechaAceptada(fecha)) return Rechazar(ventana, kFechaInvalida, campo);
    ventana->FDigitosVencimiento = fecha.anio + fecha.mes + fecha.dia;
    return true;
}

}  // namespace

std::wstring ValidarCUIT(TFZorvane* ventana) {
    std::wstring cuit = Trim(ventana->Edit1->Text());
    PintarCUIT(ventana, clWindowText);
    // Only a text too long to be the bare digits is taken as digits with separators.
    if (cuit.size() > kLargoCUIT) std::erase_if(cuit, [](wchar_t caracter) { return !EsDigito(caracter); });
    if (cuit.size() == kLargoCUIT && SoloDigitos(cuit.c_str())) {
        // A check digit that does not verify is only a warning: the number may still be right.
        if (!DigitoVerificadorCorrecto(cuit)) {
            Avisar(ventana, kCuitNoVerificado);
            PintarCUIT(ventana, clRed);
        }
        return cuit;
    }
    Avisar(ventana, cuit.empty() ? kCuitVacio : kCuitMalFormado);
    if (!cuit.empty()) PintarCUIT(ventana, clRed);
    ventana->Edit1->SetFocus();
    return {};
}

bool ValidarDatos(TFZorvane* ventana) {
    ventana->FDigitosCUIT = ValidarCUIT(ventana);
    if (ventana->FDigitosCUIT.empty()) return false;

    if (ventana->ComboBox1->ItemIndex() < 0) {
        Avisar(ventana, kSinTipoDeComprobante);
        ventana->ComboBox1->DropDown();
        ventana->ComboBox1->SetFocus();
        return false;
    }
    return ValidarPuntoDeVenta(ventana) && ValidarCAI(ventana) && ValidarVencimiento(ventana);
}
