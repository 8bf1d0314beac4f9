#pragma once
// Where the symbol's elements and its line go, worked out from the four sizes and the
// patterns. Every size is a 64-bit value: a dimension typed as large as the fields allow
// must end in a message, not in a wrapped-around width.
#include <cstdint>
#include <string>
#include <vector>

struct DimensionesSimbolo {
    int delgada;  // n: narrow element
    int gruesa;   // w: wide element
    int margen;   // m: each quiet zone
    int altura;   // h: bar height as entered
};

// The bars start below this many light rows, and the image is this many rows taller than
// the bar height as entered, so as many stay light below them.
inline constexpr int kFilasDeFondo = 4;
// The line's cells start this many rows below the bar height as entered.
inline constexpr int kSeparacionLinea = 2;

struct GeometriaSimbolo {
    std::int64_t anchoSimbolo;  // S, without the quiet zones
    std::int64_t ancho;         // W
    std::int64_t altoBarras;    // the image without the line: h + 4
    // Widths of the elements from left to right, the first at column m; bars at even
    // places, spaces at odd ones.
    std::vector<std::int64_t> anchos;
};

// The voucher's code always has this many digits.
inline constexpr std::int64_t kDigitosDelCodigo = 42;

// S, the width of the symbol's bars and spaces for that many digits: the start and stop
// patterns, then each pair of digits as five bars and five spaces.
std::int64_t AnchoDelSimbolo(std::int64_t delgada, std::int64_t gruesa, std::int64_t digitos);

GeometriaSimbolo CalcularGeometria(const DimensionesSimbolo& dimensiones, const std::vector<std::string>& patrones);
