// The options tab: the four size fields, the suggestions derived from the narrow bar,
// and the colour, font and check-box commands that redraw at once while the inputs are
// those of the last rendering.
#include "app/OpcionesYSugerencias.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "app/Coloryfuente.h"
#include "app/VentanaPrincipal.h"
#include "app/DibujarSimbolo.h"
#include "code/GeometriaSimbolo.h"
#include "platform/system/Text.h"

namespace {

const std::wstring kTextoBarraDelgada =
    L"Ancho en píxeles de la barra delgada:\r\nDimensión del elemento menor (\"dimensión X\")";
const std::wstring kCabeceraBarraGruesa =
    L"Ancho de la barra gruesa:\r\nAncho del elemento mayor.\r\nEntre 2.2 y 3 veces el ancho de la barra "
    L"delgada.\r\n\r\nSe sugiere un valor ";
const std::wstring kCabeceraMargen =
    L"Márgenes izquierdo y derecho:\r\nEl margen libre a cada lado del código de barras debe ser de al menos 10 "
    L"veces el ancho de la barra delgada, y no menor de 6.4 mm\r\n\r\nSe sugiere un valor de al menos ";
const std::wstring kCabeceraAltura =
    L"Altura de las barras:\r\nDebe ser de al menos 0.15 veces la longitud del símbolo o de 6.4 mm, lo que resulte "
    L"mayor.\r\n\r\nSe sugiere un valor de ";

// The standard's smallest quiet zone and bar height, 6.4 mm, in tenths of a millimetre.
constexpr long long kMinimoDecimasMm = 64;

// The figures are computed in 64 bits: a size field may hold any 32-bit number, and
// ten or a hundred and thirty-two times it must still come out right.
std::wstring Numero(long long valor) { return std::to_wstring(valor); }

// a / b rounded up, exactly: a minimum rounded to nearest could fall below itself.
long long CocienteHaciaArriba(long long a, long long b) {
    const long long cociente = a / b;
    return a % b != 0 && (a > 0) == (b > 0) ? cociente + 1 : cociente;
}

// 6.4 mm in pixels along a screen side whose millimetres are known, rounded up: so many
// pixels measure at least 6.4 mm.
long long PixelesDelMinimo(int pixeles, int milimetros) {
    return CocienteHaciaArriba(kMinimoDecimasMm * pixeles, 10LL * milimetros);
}

// Wide bar: 2.2 to 3 times the narrow one.
std::wstring TextoBarraGruesa(int n) {
    const auto desde = static_cast<long long>(std::ceil(n * 2.2));
    const auto hasta = static_cast<long long>(std::floor(n * 3.0 + 0.5));
    const std::wstring rango =
        desde == hasta ? L"de " + Numero(desde) : L"entre " + Numero(desde) + L" y " + Numero(hasta);
    return kCabeceraBarraGruesa + rango + L" px";
}

// Margin: ten narrow bars, and never less than 6.4 mm across the screen.
std::wstring TextoMargen(const TFZorvane& ventana) {
    long long margen = 10LL * ventana.FBarraDelgada;
    if (ventana.FAnchoMonitorMm != 0) {
        margen = std::max(margen, PixelesDelMinimo(ventana.FAnchoMonitorPx, ventana.FAnchoMonitorMm));
    }
    return kCabeceraMargen + Numero(margen) + L" px";
}

// Bar height for a symbol of the given length: 0.15 times it rounded up, and never less
// than 6.4 mm down the screen.
std::wstring TextoAltura(const TFZorvane& ventana, long long longitud) {
    long long altura = CocienteHaciaArriba(3 * longitud, 20);
    if (ventana.FAltoMonitorMm != 0) {
        altura = std::max(altura, PixelesDelMinimo(ventana.FAltoMonitorPx, ventana.FAltoMonitorMm));
    }
    return kCabeceraAltura + Numero(altura) + L" px";
}

// The length of the symbol as it is drawn: the 42-digit code's bars and spaces, with three
// narrow bars standing in for a wide bar of 0, and the margins on both sides.
long long LongitudConMargenes(const TFZorvane& ventana, long long anchoSinMargenes) {
    return anchoSinMargenes + 2LL * ventana.FMargen;
}

long long LongitudDeLosCampos(const TFZorvane& ventana) {
    const long long n = ventana.FBarraDelgada;
    const long long gruesa = ventana.FBarraGruesa != 0 ? ventana.FBarraGruesa : 3 * n;
    return LongitudConMargenes(ventana, AnchoDelSimbolo(n, gruesa, kDigitosDelCodigo));
}

// Takes a size field into its member; false when the field is empty, which changes nothing.
bool TomarCampo(TFZorvane& ventana, const TEdit& campo, int& miembro) {
    const std::wstring texto = campo.Text();
    if (texto.empty()) return false;
    ventana.FDatosModificados = true;
    miembro = StrToInt(texto);
    return true;
}

void MostrarSugerencia(TFZorvane& ventana, TEdit& campo, const std::wstring& texto) {
    campo.SetHint(texto);
    ventana.Memo1->SetText(campo.Hint());
}

// A change of colour, font or human-readable line shows at once while the symbol on
// screen still matches the inputs; otherwise it waits for the next generate command.
void RedibujarSiNadaCambio(TFZorvane* ventana) {
    if (!ventana->FDatosModificados) DibujarSimbolo(ventana);
}

void ComandoColor(TFZorvane* ventana) {
    const auto dialogo = std::make_unique<TFColorFuente>(ventana);
    dialogo->FijarColorOscuro(ventana->FBarraNegra);
    dialogo->FijarColorClaro(ventana->FBarraBlanca);
    if (dialogo->ShowModal() != mrOk) return;
    ventana->FBarraNegra = dialogo->FColorOscuro;
    ventana->FBarraBlanca = dialogo->FColorClaro;
    RedibujarSiNadaCambio(ventana);
}

void ComandoFuente(TFZorvane* ventana) {
    if (ventana->FontDialog1.Execute(ventana)) RedibujarSiNadaCambio(ventana);
}

}  // namespace

void ActualizarSugerencias(TFZorvane* ventana) {
    if (ventana->FBarraDelgada == 0) {
        ventana->Edit6->SetHint(L"");
        ventana->Edit7->SetHint(L"");
        ventana->Edit8->SetHint(L"");
        return;
    }
    ventana->Edit6->SetHint(TextoBarraGruesa(ventana->FBarraDelgada));
    ventana->Edit7->SetHint(TextoMargen(*ventana));
    ventana->Edit8->SetHint(TextoAltura(*ventana, LongitudDeLosCampos(*ventana)));
}

void TFZorvane::Edit5Change(TObject*) {
    if (TomarCampo(*this, *Edit5, FBarraDelgada)) ActualizarSugerencias(this);
}

void TFZorvane::Edit6Change(TObject*) {
    // The height suggested here is measured on the symbol last drawn.
    if (TomarCampo(*this, *Edit6, FBarraGruesa)) {
        Edit8->SetHint(TextoAltura(*this, LongitudConMargenes(*this, FAnchoSimbolo)));
    }
}

void TFZorvane::Edit7Change(TObject*) { TomarCampo(*this, *Edit7, FMargen); }
void TFZorvane::Edit8Change(TObject*) { TomarCampo(*this, *Edit8, FAltura); }

void TFZorvane::Edit5Enter(TObject*) { Memo1->SetText(kTextoBarraDelgada); }
void TFZorvane::Edit6Enter(TObject*) { MostrarSugerencia(*this, *Edit6, TextoBarraGruesa(FBarraDelgada)); }
void TFZorvane::Edit7Enter(TObject*) { MostrarSugerencia(*this, *Edit7, TextoMargen(*this)); }
void TFZorvane::Edit8Enter(TObject*) {
    MostrarSugerencia(*this, *Edit8, TextoAltura(*this, LongitudDeLosCampos(*this)));
}

void TFZorvane::BtnColorDeBarrasClick(TObject*) { ComandoColor(this); }
void TFZorvane::Fuente1Click(TObject*) { ComandoColor(this); }
void TFZorvane::BtnFuenteClick(TObject*) { ComandoFuente(this); }
void TFZorvane::Tipodefuentedelcdigonumrico1Click(TObject*) { ComandoFuente(this); }
void TFZorvane::CheckBoxCodNumericoClick(TObject*) { RedibujarSiNadaCambio(this); }
