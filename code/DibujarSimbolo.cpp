#include "code/DibujarSimbolo.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "app/VentanaPrincipal.h"
#include "platform/system/Exceptions.h"
#include "platform/graphics/Graphics.h"

namespace {

// The bars start below this many light rows, and the image is this many rows taller than
// the bar height as entered, so as many stay light below them.
constexpr int kFilasDeFondo = 4;
// The line's cells start this many rows below the bar height as entered.
constexpr int kSeparacionLinea = 2;
// A line still wider than the image at this size is drawn centred all the same and
// loses its ends at both sides: the digits stay legible in the part that shows.
constexpr int kTamanoMinimoLinea = 1;

// Every size is worked out in 64 bits: a dimension typed as large as the fields allow
// must end in a message, not in a wrapped-around width.
struct Geometria {
    std::int64_t anchoSimbolo;
    std::int64_t ancho;
    std::int64_t altoBarras;  // the image without the line
};

Geometria CalcularGeometria(const TFZorvane& ventana) {
    const std::int64_t n = ventana.FBarraDelgada;
    const std::int64_t w = ventana.FBarraGruesa;
    const auto digitos = static_cast<std::int64_t>(ventana.FCodigoNumerico.size());
    const std::int64_t anchoSimbolo = w + 6 * n + digitos * (3 * n + 2 * w);
    return {anchoSimbolo, anchoSimbolo + 2 * std::int64_t{ventana.FMargen},
            std::int64_t{ventana.FAltura} + kFilasDeFondo};
}

bool CabeEnEntero(std::int64_t valor) {
    return valor >= std::numeric_limits<int>::min() && valor <= std::numeric_limits<int>::max();
}

// The sizes must fit the 32-bit sizes of the pictures; the bitmap itself refuses what
// does not fit in memory.
void ComprobarTamano(const Geometria& g, std::int64_t alto) {
    if (CabeEnEntero(g.anchoSimbolo) && CabeEnEntero(g.ancho) && CabeEnEntero(alto)) return;
    const std::wstring tamano = std::to_wstring(g.ancho) + L" x " + std::to_wstring(alto) + L" píxeles.";
    if (g.ancho > std::numeric_limits<int>::max() || alto > std::numeric_limits<int>::max())
        throw EOutOfResources(L"No hay memoria suficiente para una imagen de " + tamano);
    throw EOutOfResources(L"Tamaño de imagen inválido: " + tamano);
}

std::wstring TextoDeDigitos(const std::vector<int>& codigo) {
    std::wstring texto;
    for (const int digito : codigo) texto += std::to_wstring(digito);
    return texto;
}

// Widths of the elements from left to right; bars at even places, spaces at odd ones.
// A pair of digits is woven together: the first one's pattern gives the bars, the
// second one's the spaces.
std::vector<std::int64_t> AnchosDeElementos(const std::vector<std::string>& patrones, std::int64_t n,
                                            std::int64_t w) {
    constexpr std::size_t kElementosPorDigito = 5;
    const auto ancho = [n, w](const std::string& patron, std::size_t k) {
        return k < patron.size() && patron[k] == 'n' ? n : w;
    };
    std::vector<std::int64_t> anchos{n, n, n, n};
    for (std::size_t i = 0; i + 1 < patrones.size(); i += 2)
        for (std::size_t k = 0; k < kElementosPorDigito; ++k) {
            anchos.push_back(ancho(patrones[i], k));
            anchos.push_back(ancho(patrones[i + 1], k));
        }
    anchos.insert(anchos.end(), {w, n, n});
    return anchos;
}

// A column inside the image, so that the 32-bit rectangle of an element never wraps.
int Columna(std::int64_t x, std::int64_t ancho) {
    return static_cast<int>(std::min(std::max<std::int64_t>(x, 0), std::max<std::int64_t>(ancho, 0)));
}

// Lowers the line's font one point at a time until the digits fit the image's width or
// the smallest size is reached; the canvas is left in the font it measured last.
int AjustarLinea(TCanvas& lienzo, const TFont& fuenteElegida, const std::wstring& digitos, int anchoImagen) {
    TFont fuente = fuenteElegida;
    lienzo.Font = fuente;
    int anchoLinea = lienzo.TextWidth(digitos);
    for (int tamano = fuente.Size(); anchoLinea > anchoImagen && tamano > kTamanoMinimoLinea;) {
        fuente.SetSize(--tamano);
        lienzo.Font = fuente;
        anchoLinea = lienzo.TextWidth(digitos);
    }
    return anchoLinea;
}

}  // namespace

// The new pictures are made aside and take the place of the old ones only once they are
// complete: a rendering that fails (a picture too large for memory) leaves the previous
// bitmap, PNG image and metafile in place, ready to be saved or copied.
void DibujarSimbolo(TFZorvane* ventana) {
    TFZorvane& v = *ventana;
    auto bitmap = std::make_unique<TBitmap>();
    auto png = std::make_unique<TPngImage>();
    auto metafile = std::make_unique<TMetafile>();

    const std::wstring digitos = TextoDeDigitos(v.FCodigoNumerico);
    v.EditCodigoNumerico->SetText(digitos);

    const Geometria g = CalcularGeometria(v);
    ComprobarTamano(g, g.altoBarras);
    const int ancho = static_cast<int>(g.ancho);
    bitmap->SetWidth(ancho);
    bitmap->SetHeight(static_cast<int>(g.altoBarras));
    TCanvas& lienzo = bitmap->Canvas();

    // Measured before anything is recorded: the metafile's frame must already hold the line.
    const bool conLinea = v.CheckBoxCodNumerico->Checked();
    int anchoLinea = 0;
    int altoLinea = 0;
    if (conLinea) {
        anchoLinea = AjustarLinea(lienzo, v.FontDialog1.Font, digitos, ancho);
        altoLinea = lienzo.TextHeight(digitos);
    }
    const std::int64_t alto = g.altoBarras + altoLinea;
    ComprobarTamano(g, alto);

    metafile->SetSize(ancho, static_cast<int>(alto));
    {
        TMetafileCanvas grabacion(*metafile);
        if (!v.FSinFondo) {
            grabacion.Brush.Color = v.FBarraBlanca;
            grabacion.FillRect(grabacion.ClipRect());
        }
        lienzo.Brush.Color = v.FBarraBlanca;
        lienzo.FillRect(lienzo.ClipRect());

        const std::vector<std::int64_t> anchos = AnchosDeElementos(v.FPatrones, v.FBarraDelgada, v.FBarraGruesa);
        std::int64_t x = v.FMargen;
        for (std::size_t i = 0; i < anchos.size(); ++i) {
            const bool barra = i % 2 == 0;
            const TRect elemento{Columna(x, g.ancho), kFilasDeFondo, Columna(x + anchos[i], g.ancho), v.FAltura};
            const TColor color = barra ? v.FBarraNegra : v.FBarraBlanca;
            lienzo.Brush.Color = color;
            lienzo.FillRect(elemento);
            if (barra || !v.FSinFondo) {
                grabacion.Brush.Color = color;
                grabacion.FillRect(elemento);
            }
            x += anchos[i];
        }

        lienzo.Brush.Color = v.FBarraBlanca;
        if (v.FSinFondo)
            grabacion.Brush.Style = TBrushStyle::bsClear;
        else
            grabacion.Brush.Color = v.FBarraBlanca;

        if (conLinea) {
            grabacion.Font = lienzo.Font;
            bitmap->SetHeight(static_cast<int>(alto));
            lienzo.Font.Quality = TFontQuality::fqProof;
            grabacion.Font.Quality = TFontQuality::fqProof;
            const auto izquierda = static_cast<int>((g.ancho - anchoLinea) / 2);
            const auto arriba = static_cast<int>(std::int64_t{v.FAltura} + kSeparacionLinea);
            lienzo.TextOut(izquierda, arriba, digitos);
            grabacion.TextOut(izquierda, arriba, digitos);
        }

        png->Assign(*bitmap);
        png->SetCompressionLevel(0);
    }  // closing the recording canvas hands its picture to the metafile

    v.FBitmapSimbolo = std::move(bitmap);
    v.FPngSimbolo = std::move(png);
    v.FMetafileSimbolo = std::move(metafile);
    v.FAnchoSimbolo = static_cast<int>(g.anchoSimbolo);
    v.Image1->SetPicture(v.FBitmapSimbolo.get());
    v.StatusBar1->SetSimpleText(L"Dimensiones de la imagen: " + std::to_wstring(g.ancho) + L" x " +
                                std::to_wstring(alto));
    v.FDatosModificados = false;
}
