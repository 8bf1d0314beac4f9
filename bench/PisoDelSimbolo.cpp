/*
 * Makes a drawn symbol's three products with as little work as possible: a pixel array, an
 * uncompressed PNG and a metafile. HacerPiso draws one row of bars into the pixels and PNG-encodes
 * them through Sub-filtered rows in stored deflate blocks. The metafile is written separately from
 * the same widths. Even-indexed widths are bars and odd ones gaps, from column margen and from row
 * 4 up to altura.
 */
#include "PisoDelSimbolo.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>

namespace {

constexpr std::uint32_t kNegro = 0xFF000000;
constexpr std::uint32_t kBlanco = 0xFFFFFFFF;
// A stored block's length field has 16 bits, so no block holds more; IDAT chunks are cut at the
// same size.
constexpr std::size_t kBloqueMaximo = 65535;

void BigEndian(std::vector<std::uint8_t>& out, std::uint32_t valor) {
    const std::uint8_t bytes[4] = {std::uint8_t(valor >> 24), std::uint8_t(valor >> 16), std::uint8_t(valor >> 8),
                                   std::uint8_t(valor)};
    out.insert(out.end(), bytes, bytes + 4);
}

// The CRC covers the type and data but not the length, hence it starts at inicio.
void Chunk(std::vector<std::uint8_t>& out, const char* tipo, const std::uint8_t* datos, std::size_t largo) {
    BigEndian(out, std::uint32_t(largo));
    const std::size_t inicio = out.size();
    out.insert(out.end(), tipo, tipo + 4);
    out.insert(out.end(), datos, datos + largo);
    BigEndian(out, std::uint32_t(crc32(0, out.data() + inicio, uInt(largo + 4))));
}

std::vector<std::uint32_t> Bitmap(const PisoDelSimbolo& p) {
    std::vector<std::uint32_t> pixeles(std::size_t(p.ancho) * p.alto, kBlanco);
    std::vector<std::uint32_t> fila(std::size_t(p.ancho), kBlanco);
    int x = p.margen;
    for (std::size_t i = 0; i < p.anchos.size(); ++i) {
        // With margen 10 and widths {2,3,2}, columns 10-11 and 15-16 turn black.
        if (i % 2 == 0) std::fill_n(fila.begin() + x, p.anchos[i], kNegro);
        x += p.anchos[i];
    }
    // Every barred row is identical, so the one built row is copied; rows 0-3 and those from
    // altura down stay white.
    for (int y = 4; y < p.altura; ++y) std::copy(fila.begin(), fila.end(), pixeles.begin() + std::size_t(y) * p.ancho);
    return pixeles;
}

std::vector<std::uint8_t> Png(const PisoDelSimbolo& p, const std::vector<std::uint32_t>& pixeles) {
    // The rows as PNG holds them: a filter byte, then each byte minus the one 3 to its left.
    const std::size_t paso = 1 + std::size_t(p.ancho) * 3;
    std::vector<std::uint8_t> filas(paso * p.alto);
    for (int y = 0; y < p.alto; ++y) {
        std::uint8_t* salida = filas.data() + paso * y;
        const std::uint32_t* fila = pixeles.data() + std::size_t(y) * p.ancho;
        *salida++ = 1;
        // The pixel left of the first counts as zero, so a row's first pixel is stored whole;
        // white after black stores 255,255,255, and white after white stores 0,0,0.
        std::uint32_t izquierda = 0;
        for (int x = 0; x < p.ancho; ++x) {
            salida[0] = std::uint8_t((fila[x] >> 16) - (izquierda >> 16));
            salida[1] = std::uint8_t((fila[x] >> 8) - (izquierda >> 8));
            salida[2] = std::uint8_t(fila[x] - izquierda);
            salida += 3;
            izquierda = fila[x];
        }
    }
    // The zlib stream: header, stored blocks, Adler checksum.
    std::vector<std::uint8_t> zlib{0x78, 0x01};
    // Each stored block adds a 5-byte header.
    zlib.reserve(filas.size() + filas.size() / kBloqueMaximo * 5 + 16);
    // The en == 0 test still gives an empty image one final block of length 0.
    for (std::size_t en = 0; en < filas.size() || en == 0;) {
        const std::size_t largo = std::min(kBloqueMaximo, filas.size() - en);
        const bool ultimo = en + largo == filas.size();
        // The first byte flags the last block, with type bits zero for stored; then the length
        // little-endian and its complement, so 65535 gives FF FF 00 00.
        const std::uint8_t cabecera[5] = {std::uint8_t(ultimo), std::uint8_t(largo), std::uint8_t(largo >> 8),
                                          std::uint8_t(~largo), std::uint8_t(~largo >> 8)};
        zlib.insert(zlib.end(), cabecera, cabecera + 5);
        zlib.insert(zlib.end(), filas.begin() + en, filas.begin() + en + largo);
        en += largo;
        if (ultimo) break;
    }
    BigEndian(zlib, std::uint32_t(adler32(1, filas.data(), uInt(filas.size()))));

    std::vector<std::uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    png.reserve(zlib.size() + zlib.size() / kBloqueMaximo * 12 + 64);
    std::vector<std::uint8_t> ihdr;
    BigEndian(ihdr, std::uint32_t(p.ancho));
    BigEndian(ihdr, std::uint32_t(p.alto));
    // Bit depth 8 and colour type 2 (RGB, three bytes a pixel, as the rows were built), then
    // compression, filter and interlace 0.
    ihdr.insert(ihdr.end(), {8, 2, 0, 0, 0});
    Chunk(png, "IHDR", ihdr.data(), ihdr.size());
    // A decoder joins the IDAT data, so a cut may fall inside a deflate block.
    for (std::size_t en = 0; en < zlib.size(); en += kBloqueMaximo)
        Chunk(png, "IDAT", zlib.data() + en, std::min(kBloqueMaximo, zlib.size() - en));
    Chunk(png, "IEND", nullptr, 0);
    return png;
}

// The same records the program's metafile holds for the background and each element: a
// brush, its selection, the polygon, the stock brush back and the deletion.
class Emf {
public:
    // The header is 108 bytes, and each Relleno adds 120: 24+12+60+12+12.
    explicit Emf(std::size_t registros) { bytes_.reserve(108 + registros * 120 + 1024); }
    // Appends one record and counts it; each record's second word is its size in bytes, such as 12
    // for three words.
    void Palabras(std::initializer_list<std::uint32_t> palabras) {
        const std::size_t en = bytes_.size();
        bytes_.resize(en + palabras.size() * 4);
        std::memcpy(bytes_.data() + en, palabras.begin(), palabras.size() * 4);
        ++registros_;
    }
    void Relleno(int l, int t, int r, int b, std::uint32_t color) {
        const auto u = [](int v) { return std::uint32_t(v); };
        Palabras({39, 24, 1, 0, color, 0});
        Palabras({37, 12, 1});
        // The bounds are inclusive, hence r - 1 and b - 1.
        Palabras({3, 60, u(l), u(t), u(r - 1), u(b - 1), 4, u(l), u(t), u(r), u(t), u(r), u(b), u(l), u(b)});
        Palabras({37, 12, 0x80000000});
        Palabras({40, 12, 1});
    }
    // Must come last: it adds the closing record, then a header whose size includes its own 108
    // bytes and whose count includes itself.
    std::vector<std::uint8_t> Terminar(int ancho, int alto) {
        Palabras({14, 20, 0, 16, 20});
        const std::uint32_t cabecera[27] = {1, 108, 0, 0, std::uint32_t(ancho - 1), std::uint32_t(alto - 1), 0, 0,
                                            std::uint32_t(ancho * 26), std::uint32_t(alto * 26), 0x464D4520,
                                            0x10000, std::uint32_t(bytes_.size() + 108), registros_ + 1, 2, 0, 0, 0,
                                            1280, 1024, 338, 270, 0, 0, 0, 338000, 270000};
        std::vector<std::uint8_t> emf(sizeof cabecera);
        std::memcpy(emf.data(), cabecera, sizeof cabecera);
        emf.insert(emf.end(), bytes_.begin(), bytes_.end());
        return emf;
    }

private:
    std::vector<std::uint8_t> bytes_;
    std::uint32_t registros_ = 0;
};

std::vector<std::uint8_t> Metafile(const PisoDelSimbolo& p) {
    Emf emf(p.anchos.size() + 1);
    emf.Palabras({37, 12, 0x80000008});
    emf.Relleno(0, 0, p.ancho, p.alto, 0xFFFFFF);
    int x = p.margen;
    for (std::size_t i = 0; i < p.anchos.size(); ++i) {
        // Zero widths make no record; gaps are painted white over the white background.
        if (p.anchos[i] > 0) emf.Relleno(x, 4, x + p.anchos[i], p.altura, i % 2 == 0 ? 0 : 0xFFFFFF);
        x += p.anchos[i];
    }
    return emf.Terminar(p.ancho, p.alto);
}

}  // namespace

ProductosDelPiso HacerPiso(const PisoDelSimbolo& piso) {
    ProductosDelPiso productos{Bitmap(piso), {}, Metafile(piso)};
    // The PNG is filled in afterwards because it reads the pixels already stored in productos.
    productos.png = Png(piso, productos.pixeles);
    return productos;
}
