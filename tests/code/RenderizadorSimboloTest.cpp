// The symbol's geometry and its three products made from values, without a window:
// the PNG image read back by libpng and the metafile read by emf2svg.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "code/GeometriaSimbolo.h"
#include "code/RenderizadorSimbolo.h"
#include "code/TablaPatrones.h"
#include "support/JuecesDePrueba.h"
#include "support/SimboloDePrueba.h"

using namespace simbolo_prueba;

namespace {

// Maps each character of kCodigoEjemplo to its digit's pattern. The character must be '0' to '9',
// since its distance from '0' indexes kPatronesPorDigito.
std::vector<std::string> PatronesDelEjemplo() {
    std::vector<std::string> patrones;
    for (const char caracter : kCodigoEjemplo) patrones.emplace_back(kPatronesPorDigito[caracter - '0']);
    return patrones;
}

// Builds a request with the example's digits, their patterns and the given dimensions; every other
// field keeps its default.
PedidoDeSimbolo Pedido(const DimensionesSimbolo& dimensiones) {
    PedidoDeSimbolo pedido;
    pedido.digitos = std::wstring(kCodigoEjemplo.begin(), kCodigoEjemplo.end());
    pedido.patrones = PatronesDelEjemplo();
    pedido.dimensiones = dimensiones;
    return pedido;
}

// The image adds 22 columns on each side: 387 + 2 × 22 = 431. The element widths start at column
// 22 and add up to 387, so the last bar ends at 22 + 387 − 1 = 408.
TEST(GeometriaSimbolo, AtTheDefaultsTheSymbolIs387WideInAnImageOf431By59) {
    const GeometriaSimbolo g = CalcularGeometria({1, 3, 22, 55}, PatronesDelEjemplo());
    EXPECT_EQ(g.anchoSimbolo, 387);
    EXPECT_EQ(g.ancho, 431);
    EXPECT_EQ(g.altoBarras, 59);
    const std::vector<int> esperados = AnchosEsperados(kCodigoEjemplo, 1, 3);
    EXPECT_EQ(g.anchos, std::vector<std::int64_t>(esperados.begin(), esperados.end()));
    std::int64_t fin = 22;
    for (const std::int64_t ancho : g.anchos) fin += ancho;
    EXPECT_EQ(fin - 1, 408) << "the last bar's last column";
}

// Narrow elements of zero width leave only the 85 wide ones to count: 85 × 3 = 255, plus 10 on
// each side. The element list still holds all 217 entries.
TEST(GeometriaSimbolo, NarrowElementsOfNoWidthLeaveEightyFiveWideOnes) {
    const GeometriaSimbolo g = CalcularGeometria({0, 3, 10, 40}, PatronesDelEjemplo());
    EXPECT_EQ(g.anchoSimbolo, 85 * 3);
    EXPECT_EQ(g.ancho, 85 * 3 + 20);
    ASSERT_EQ(g.anchos.size(), 217u);
    int anchas = 0;
    for (const std::int64_t ancho : g.anchos) anchas += ancho == 3;
    EXPECT_EQ(anchas, 85);
}

TEST(RenderizadorSimbolo, TheBitmapHoldsTheBarsWhereTheGeometryPutsThem) {
    const SimboloDibujado simbolo = RenderizarSimbolo(Pedido({1, 3, 22, 55}));
    EXPECT_EQ(simbolo.anchoSimbolo, 387);
    EXPECT_EQ(simbolo.ancho, 431);
    EXPECT_EQ(simbolo.alto, 59);
    const TBitmap& bitmap = *simbolo.bitmap;
    ASSERT_EQ(bitmap.Width(), 431);
    ASSERT_EQ(bitmap.Height(), 59);
    // The white bands above and below the bars must hold no bar pixels, checked at their first and
    // last rows.
    for (int fila : {0, 3, 55, 58}) EXPECT_TRUE(FilaDeUnColor(bitmap, fila, clWhite)) << fila;
    // Each bar row should read as a white run of 22, then the elements (black at even indexes,
    // white at odd ones), then a closing white run of 22.
    std::vector<Corrida> esperadas{{clWhite, 0, 22}};
    int x = 22;
    const std::vector<int> anchos = AnchosEsperados(kCodigoEjemplo, 1, 3);
    for (std::size_t i = 0; i < anchos.size(); ++i) {
        esperadas.push_back({i % 2 == 0 ? clBlack : clWhite, x, anchos[i]});
        x += anchos[i];
    }
    esperadas.push_back({clWhite, x, 22});
    for (int fila = 4; fila < 55; ++fila) ASSERT_EQ(Corridas(bitmap, fila), esperadas) << fila;
}

TEST(RenderizadorSimbolo, LibpngReadsThePngImageBackAsTheBitmap) {
    PedidoDeSimbolo pedido = Pedido({2, 5, 22, 300});  // several image data chunks
    pedido.barraNegra = 0x503010;
    pedido.fuenteLinea = TFont{};
    const SimboloDibujado simbolo = RenderizarSimbolo(pedido);
    const TBitmap& bitmap = *simbolo.bitmap;
    // At level 0 the image data is stored without compression; libpng must still read back every
    // pixel exactly, the custom bar colour included.
    EXPECT_EQ(simbolo.png->CompressionLevel(), 0);
    const std::vector<std::uint8_t> bytes = simbolo.png->Encode();

    ASSERT_NO_FATAL_FAILURE(EsperarPngDelBitmap(bytes, bitmap));
}

// The 217 elements alternate and start with a bar, so 109 are black and 108 white; one more white
// fill is the background. The example's digits must also appear as SVG text, from the line drawn
// with fuenteLinea.
TEST(RenderizadorSimbolo, Emf2svgReadsTheBackgroundTheElementsAndTheLine) {
    PedidoDeSimbolo pedido = Pedido({1, 3, 22, 55});
    pedido.fuenteLinea = TFont{};
    const SimboloDibujado simbolo = RenderizarSimbolo(pedido);
    EXPECT_EQ(simbolo.metafile->Width(), simbolo.ancho);
    EXPECT_EQ(simbolo.metafile->Height(), simbolo.alto);
    const jueces::LecturaEmf lectura = jueces::LeerEmf(simbolo.metafile->Bytes());
    ASSERT_TRUE(lectura.leida);
    EXPECT_EQ(lectura.rellenosNegros, 109);
    EXPECT_EQ(lectura.rellenosBlancos, 1 + 108);
    EXPECT_NE(lectura.svg.find("<![CDATA[" + kCodigoEjemplo + "]]>"), std::string::npos) << lectura.svg;

    // With sinFondo neither the background nor the white elements are filled, so only the 109 bars
    // remain.
    pedido.sinFondo = true;
    const jueces::LecturaEmf sinFondo = jueces::LeerEmf(RenderizarSimbolo(pedido).metafile->Bytes());
    EXPECT_EQ(sinFondo.rellenosNegros, 109);
    EXPECT_EQ(sinFondo.rellenosBlancos, 0);
}

}  // namespace
