#include "code/Validaciones.h"

#include <array>
#include <cstddef>
#include <string>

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

int DiasDelMes(int mes, int anio) {
    constexpr std::array<int, 12> kDias = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool bisiesto = (anio % 4 == 0 && anio % 100 != 0) || anio % 400 == 0;
    return mes == 2 && bisiesto ? 29 : kDias[static_cast<std::size_t>(mes - 1)];
}

// A date that does not exist (day 00, month 00, 31/02) would put an impossible expiry
// into the code, so the day must exist in its month.
bool FechaAceptada(const PartesDeFecha& fecha) {
    if (!SoloDigitos(fecha.dia.c_str()) || !SoloDigitos(fecha.mes.c_str()) || !SoloDigitos(fecha.anio.c_str()))
        return false;
    const int anio = StrToIntDef(fecha.anio, 0);
    const int mes = StrToIntDef(fecha.mes, 0);
    const int dia = StrToIntDef(fecha.dia, 0);
    return anio >= kPrimerAnioAceptado && mes >= 1 && mes <= 12 && dia >= 1 && dia <= DiasDelMes(mes, anio);
}

std::optional<FallaDeValidacion> RevisarPuntoDeVenta(const std::wstring& texto,
                                                     std::optional<std::wstring>& escrito) {
    if (texto.size() > kLargoPuntoDeVenta)
        return FallaDeValidacion{CampoDelComprobante::PuntoDeVenta, &kPuntoDeVentaLargo};
    escrito = texto.empty() ? L"00001" : std::wstring(kLargoPuntoDeVenta - texto.size(), L'0') + texto;
    // The zeros stay in the field even when what they pad is not a number.
    if (!SoloDigitos(escrito->c_str()))
        return FallaDeValidacion{CampoDelComprobante::PuntoDeVenta, &kPuntoDeVentaNoNumerico};
    return std::nullopt;
}

std::optional<FallaDeValidacion> RevisarCAI(const std::optional<std::wstring>& cai) {
    if (cai && cai->size() == kLargoCAI && SoloDigitos(cai->c_str())) return std::nullopt;
    return FallaDeValidacion{CampoDelComprobante::CAI, &kCaiInvalido};
}

std::optional<FallaDeValidacion> RevisarVencimiento(const std::wstring& texto, std::wstring& digitos) {
    if (texto.empty()) return FallaDeValidacion{CampoDelComprobante::Vencimiento, &kFechaVacia};
    const PartesDeFecha fecha = SepararFecha(texto);
    if (!FechaAceptada(fecha)) return FallaDeValidacion{CampoDelComprobante::Vencimiento, &kFechaInvalida};
    digitos = fecha.anio + fecha.mes + fecha.dia;
    return std::nullopt;
}

}  // namespace

RevisionCUIT RevisarCUIT(const std::wstring& texto) {
    std::wstring cuit = Trim(texto);
    // Only a text too long to be the bare digits is taken as digits with separators.
    if (cuit.size() > kLargoCUIT) std::erase_if(cuit, [](wchar_t caracter) { return !EsDigito(caracter); });
    if (cuit.size() == kLargoCUIT && SoloDigitos(cuit.c_str())) {
        // A check digit that does not verify is only a warning: the number may still be right.
        if (DigitoVerificadorCorrecto(cuit)) return {cuit};
        return {cuit, &kCuitNoVerificado, true};
    }
    if (cuit.empty()) return {{}, &kCuitVacio, false};
    return {{}, &kCuitMalFormado, true};
}

RevisionDeDatos RevisarDatos(const DatosTecleados& datos) {
    RevisionDeDatos revision;
    revision.cuit = RevisarCUIT(datos.cuit);
    if (revision.cuit.digitos.empty()) {
        revision.falla = FallaDeValidacion{CampoDelComprobante::CUIT, revision.cuit.mensaje};
        return revision;
    }
    if (!datos.hayTipoDeComprobante) {
        revision.falla = FallaDeValidacion{CampoDelComprobante::TipoDeComprobante, &kSinTipoDeComprobante};
        return revision;
    }
    revision.falla = RevisarPuntoDeVenta(datos.puntoDeVenta, revision.puntoDeVenta);
    if (!revision.falla) revision.falla = RevisarCAI(datos.cai);
    std::wstring digitos;
    if (!revision.falla) revision.falla = RevisarVencimiento(datos.vencimiento, digitos);
    if (!revision.falla) revision.digitosVencimiento = std::move(digitos);
    return revision;
}
