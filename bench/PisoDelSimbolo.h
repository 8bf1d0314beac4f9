#pragma once
// The least work that makes the symbol's three products, for comparison: a new bitmap
// with the bars, a PNG file of its pixels in stored blocks (filter Sub on every row, zlib's
// own CRC and Adler checksums) and the metafile's records, each written as plainly as possible.
#include <cstdint>
#include <vector>

struct PisoDelSimbolo {
    int ancho;
    int alto;      // the whole image, the line's rows included (left in the background)
    int margen;
    int altura;    // h: the bars cover rows 4 to h - 1
    std::vector<int> anchos;  // the 217 elements, bar first
};

struct ProductosDelPiso {
    std::vector<std::uint32_t> pixeles;
    std::vector<std::uint8_t> png;
    std::vector<std::uint8_t> emf;
};

ProductosDelPiso HacerPiso(const PisoDelSimbolo& piso);
