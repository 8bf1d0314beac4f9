#pragma once
// The symbol drawn from values into its three products: a bitmap, the PNG image of that
// bitmap and an enhanced metafile recording the same drawing.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "code/GeometriaSimbolo.h"
#include "platform/graphics/Graphics.h"

struct PedidoDeSimbolo {
    std::wstring digitos;                  // the line's text, one character per digit
    std::vector<std::string> patrones;     // one per digit; "n" narrow, anything else wide
    DimensionesSimbolo dimensiones;
    TColor barraNegra = clBlack;           // the bars
    TColor barraBlanca = clWhite;          // spaces, background and the line's cells
    std::optional<TFont> fuenteLinea;      // absent: no human-readable line
    bool sinFondo = false;                 // the metafile without background and spaces
};

struct SimboloDibujado {
    std::unique_ptr<TBitmap> bitmap;
    std::unique_ptr<TPngImage> png;
    std::unique_ptr<TMetafile> metafile;
    int anchoSimbolo = 0;
    int ancho = 0;
    int alto = 0;  // with the line
};

// Raises EOutOfResources for sizes no picture can hold; nothing is returned half made.
SimboloDibujado RenderizarSimbolo(const PedidoDeSimbolo& pedido);
