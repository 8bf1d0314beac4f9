#include "code/RenderizadorSimbolo.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/system/Exceptions.h"

namespace {

// A line still wider than the image at this size is drawn centred all the same and
// loses its ends at both sides: the digits stay legible in the part that shows.
constexpr int kTamanoMinimoLinea = 1;

bool CabeEnEntero(std::int64_t valor) {
    return valor >= std::numeric_limits<int>::min() && valor <= std::numeric_limits<int>::max();
}

// The sizes must fit the 32-bit sizes of the pictures; the bitmap itself refuses what
// does not fit in memory.
void ComprobarTamano(const GeometriaSimbolo& g, std::int64_t alto) {
    if (CabeEnEntero(g.anchoSimbolo) && CabeEnEntero(g.ancho) && CabeEnEntero(alto)) return;
    const std::wstring tamano = std::to_wstring(g.ancho) + L" x " + std::to_wstring(alto) + L" píxeles.";
    if (g.ancho > std::numeric_limits<int>::max() || alto > std::numeric_limits<int>::max())
        throw EOutOfResources(L"No hay memoria suficiente para una imagen de " + tamano);
    throw EOutOfResources(L"Tamaño de imagen inválido: " + tamano);
}

// A column inside the image, so that the 32-bit rectangle of an element never wraps.
int Columna(std::int64_t x, std::int64_t ancho) {
    return static_cast<int>(std::min(std::max<std::int64_t>(x, 0), std::max<std::int64_t>(ancho, 0)));
}

// Lowers the line's font one point at a time until the digits fit the image's width or
// the smallest size is reached; the canvas is left in the font it measured last.
int AjustarLinea(TCanvas& lienzo, const TFont& fuenteElegida, const std::wstring& digitos, std::int64_t anchoImagen) {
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

SimboloDibujado RenderizarSimbolo(const PedidoDeSimbolo& pedido) {
    const GeometriaSimbolo g = CalcularGeometria(pedido.dimensiones, pedido.patrones);
    ComprobarTamano(g, g.altoBarras);

    SimboloDibujado simbolo{std::make_unique<TBitmap>(), std::make_unique<TPngImage>(), std::make_unique<TMetafile>()};
    TBitmap& bitmap = *simbolo.bitmap;
    TCanvas& lienzo = bitmap.Canvas();

    // Measured first: the bitmap is made at its final height and the metafile's frame
    // must already hold the line.
    int anchoLinea = 0;
    int altoLinea = 0;
    if (pedido.fuenteLinea) {
        anchoLinea = AjustarLinea(lienzo, *pedido.fuenteLinea, pedido.digitos, g.ancho);
        altoLinea = lienzo.TextHeight(pedido.digitos);
    }
    const std::int64_t alto = g.altoBarras + altoLinea;
    ComprobarTamano(g, alto);
    const int ancho = static_cast<int>(g.ancho);
    const int altura = pedido.dimensiones.altura;

    lienzo.Brush.Color = pedido.barraBlanca;
    try {
        bitmap.SetSize(ancho, static_cast<int>(alto));
    } catch (const EOutOfResources&) {
        // The message names the first size that cannot be held: the bars' image, when
        // it is already too large without the line's rows.
        bitmap.SetSize(ancho, static_cast<int>(g.altoBarras));
        throw;
    }
    simbolo.metafile->SetSize(ancho, static_cast<int>(alto));
    {
        TMetafileCanvas grabacion(*simbolo.metafile);
        if (!pedido.sinFondo) {
            grabacion.Brush.Color = pedido.barraBlanca;
            grabacion.FillRect(grabacion.ClipRect());
        }
        // The bitmap was made in the light colour; the bars go into their first row, which
        // is then copied into the others.
        std::int64_t x = pedido.dimensiones.margen;
        for (std::size_t i = 0; i < g.anchos.size(); ++i) {
            const bool barra = i % 2 == 0;
            const TRect elemento{Columna(x, g.ancho), kFilasDeFondo, Columna(x + g.anchos[i], g.ancho), altura};
            const TColor color = barra ? pedido.barraNegra : pedido.barraBlanca;
            if (barra) {
                lienzo.Brush.Color = color;
                lienzo.FillRect({elemento.Left, kFilasDeFondo, elemento.Right, std::min(altura, kFilasDeFondo + 1)});
            }
            if (barra || !pedido.sinFondo) {
                grabacion.Brush.Color = color;
                grabacion.FillRect(elemento);
            }
            x += g.anchos[i];
        }
        bitmap.CopyRow(kFilasDeFondo, kFilasDeFondo + 1, altura);

        lienzo.Brush.Color = pedido.barraBlanca;
        if (pedido.sinFondo)
            grabacion.Brush.Style = TBrushStyle::bsClear;
        else
            grabacion.Brush.Color = pedido.barraBlanca;

        if (pedido.fuenteLinea) {
            grabacion.Font = lienzo.Font;
            lienzo.Font.Quality = TFontQuality::fqProof;
            grabacion.Font.Quality = TFontQuality::fqProof;
            const auto izquierda = static_cast<int>((g.ancho - anchoLinea) / 2);
            const int arriba = altura + kSeparacionLinea;
            lienzo.TextOut(izquierda, arriba, pedido.digitos);
            grabacion.TextOut(izquierda, arriba, pedido.digitos);
        }

        simbolo.png->Assign(bitmap);
        simbolo.png->SetCompressionLevel(0);
    }  // closing the recording canvas hands its picture to the metafile

    simbolo.anchoSimbolo = static_cast<int>(g.anchoSimbolo);
    simbolo.ancho = ancho;
    simbolo.alto = static_cast<int>(alto);
    return simbolo;
}
