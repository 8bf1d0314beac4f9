#pragma once
// Shared by the symbol tests: a code loaded straight into the main window, the runs of
// colour along a row of the picture, and the records of an enhanced metafile.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/VentanaPrincipal.h"
#include "code/TablaPatrones.h"
#include "platform/graphics/Graphics.h"

namespace simbolo_prueba {

// CUIT 30500010912, "001", point of sale 00001, CAI 12345678901234, expiry 31/12/2020.
inline const std::string kCodigoEjemplo = "305000109120010000112345678901234202012311";

// The digits and their patterns, as the composition would leave them.
inline void CargarCodigo(TFZorvane& ventana, const std::string& digitos) {
    ventana.FCodigoNumerico.clear();
    ventana.FPatrones.clear();
    for (const char caracter : digitos) {
        const int digito = caracter - '0';
        ventana.FCodigoNumerico.push_back(digito);
        ventana.FPatrones.emplace_back(kPatronesPorDigito[digito]);
    }
}

struct Corrida {
    TColor color;
    int inicio;
    int largo;
    bool operator==(const Corrida&) const = default;
};

inline std::vector<Corrida> Corridas(const TBitmap& bitmap, int fila) {
    std::vector<Corrida> corridas;
    for (int x = 0; x < bitmap.Width(); ++x) {
        const TColor color = bitmap.Pixel(x, fila);
        if (corridas.empty() || corridas.back().color != color)
            corridas.push_back({color, x, 1});
        else
            ++corridas.back().largo;
    }
    return corridas;
}

// The widths of the elements read off the standard's digit encoding: narrow start, each
// pair of digits woven bar/space, stop of wide bar, narrow space, narrow bar.
inline std::vector<int> AnchosEsperados(const std::string& digitos, int n, int w) {
    std::vector<int> anchos{n, n, n, n};
    for (std::size_t i = 0; i + 1 < digitos.size(); i += 2)
        for (int k = 0; k < 5; ++k) {
            anchos.push_back(kPatronesPorDigito[digitos[i] - '0'][k] == 'n' ? n : w);
            anchos.push_back(kPatronesPorDigito[digitos[i + 1] - '0'][k] == 'n' ? n : w);
        }
    anchos.insert(anchos.end(), {w, n, n});
    return anchos;
}

// The code's check digit appended: weight 3 on the odd positions counted from 1, 1 on the even ones.
inline std::string ConVerificador(const std::string& digitos) {
    int suma = 0;
    for (std::size_t i = 0; i < digitos.size(); ++i) suma += (i % 2 == 0 ? 3 : 1) * (digitos[i] - '0');
    return digitos + static_cast<char>('0' + (10 - suma % 10) % 10);
}

inline bool FilaDeUnColor(const TBitmap& bitmap, int fila, TColor color) {
    for (int x = 0; x < bitmap.Width(); ++x)
        if (bitmap.Pixel(x, fila) != color) return false;
    return true;
}

inline bool MismosPixeles(const TBitmap& a, const TBitmap& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (a.Pixel(x, y) != b.Pixel(x, y)) return false;
    return true;
}

// libpng reads the PNG file's bytes back as 8-bit RGB with the bitmap's size and pixels.
inline void EsperarPngDelBitmap(const std::vector<std::uint8_t>& bytes, const TBitmap& bitmap) {
    png_image imagen{};
    imagen.version = PNG_IMAGE_VERSION;
    ASSERT_NE(png_image_begin_read_from_memory(&imagen, bytes.data(), bytes.size()), 0) << imagen.message;
    ASSERT_EQ(imagen.width, png_uint_32(bitmap.Width()));
    ASSERT_EQ(imagen.height, png_uint_32(bitmap.Height()));
    EXPECT_EQ(imagen.format, png_uint_32{PNG_FORMAT_RGB});
    std::vector<std::uint8_t> pixeles(PNG_IMAGE_SIZE(imagen));
    ASSERT_NE(png_image_finish_read(&imagen, nullptr, pixeles.data(), 0, nullptr), 0) << imagen.message;
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x) {
            const std::uint8_t* rgb = pixeles.data() + (std::size_t(bitmap.Width()) * y + x) * 3;
            ASSERT_EQ(TColor(rgb[0] | rgb[1] << 8 | rgb[2] << 16), bitmap.Pixel(x, y)) << x << ", " << y;
        }
}

constexpr std::uint32_t EMR_SETBKMODE = 18;
constexpr std::uint32_t EMR_SETBKCOLOR = 25;
constexpr std::uint32_t EMR_POLYGON = 3;
constexpr std::uint32_t EMR_EXTCREATEFONTINDIRECTW = 82;
constexpr std::uint32_t EMR_EXTTEXTOUTW = 84;

struct RegistroEmf {
    std::uint32_t tipo;
    std::vector<std::uint8_t> bytes;

    std::uint32_t U32(std::size_t offset) const {
        return bytes[offset] | bytes[offset + 1] << 8 | bytes[offset + 2] << 16 | std::uint32_t{bytes[offset + 3]} << 24;
    }
    std::int32_t I32(std::size_t offset) const { return static_cast<std::int32_t>(U32(offset)); }
};

inline std::vector<RegistroEmf> RegistrosEmf(const std::vector<std::uint8_t>& emf) {
    std::vector<RegistroEmf> registros;
    std::size_t offset = 0;
    while (offset + 8 <= emf.size()) {
        RegistroEmf cabecera{0, std::vector<std::uint8_t>(emf.begin() + offset, emf.begin() + offset + 8)};
        const std::uint32_t largo = cabecera.U32(4);
        if (largo < 8 || offset + largo > emf.size()) break;
        registros.push_back({cabecera.U32(0), std::vector<std::uint8_t>(emf.begin() + offset, emf.begin() + offset + largo)});
        offset += largo;
    }
    EXPECT_EQ(offset, emf.size()) << "the records fill the metafile";
    return registros;
}

inline std::vector<RegistroEmf> DeTipo(const std::vector<RegistroEmf>& registros, std::uint32_t tipo) {
    std::vector<RegistroEmf> hallados;
    for (const RegistroEmf& registro : registros)
        if (registro.tipo == tipo) hallados.push_back(registro);
    return hallados;
}

}  // namespace simbolo_prueba
