// The symbol renderer: geometry by pixels, the human-readable line and its font, colours,
// the PNG image and the metafile as outside readers see them, the metafile without
// background, and dimensions too large for a picture.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "app/DibujarSimbolo.h"
#include "platform/windows/Application.h"
#include "platform/graphics/PictureTestSupport.h"
#include "platform/system/Text.h"
#include "support/SimboloDePrueba.h"
#include "support/VentanaPrincipal.h"

using namespace simbolo_prueba;

namespace {

// The default light and dark colours, which the renderer uses unless a test sets FBarraBlanca or
// FBarraNegra; pixels and runs are compared against these values.
constexpr TColor kBlanco = 0xFFFFFF;
constexpr TColor kNegro = 0x000000;

// Fijar copies these into FBarraDelgada, FBarraGruesa, FMargen and FAltura. The geometry test
// derives symbol width 132·n + 85·w, image width that plus 2·m, and image height h + 4; at the
// defaults 1/3/22/55 that is 387, 431 and 59.
struct Dimensiones {
    int n;
    int w;
    int m;
    int h;
};

// Every test starts from the window with the example code loaded, then sets dimensions directly
// and calls DibujarSimbolo.
class DibujarSimboloTest : public VentanaPrincipal {
protected:
    void SetUp() override {
        VentanaPrincipal::SetUp();
        // Loads the digits directly, so drawing never depends on composing them from the voucher
        // fields.
        CargarCodigo(*ventana, kCodigoEjemplo);
    }

    // Writes the fields directly, without the edit controls or their checks, so zero and very
    // large values reach the renderer as given.
    void Fijar(const Dimensiones& d) {
        ventana->FBarraDelgada = d.n;
        ventana->FBarraGruesa = d.w;
        ventana->FMargen = d.m;
        ventana->FAltura = d.h;
    }

    // The check box fires its handler, which may redraw once a picture exists; the
    // inputs are marked as changed first so that it does not.
    void ConLinea(bool conLinea) {
        ventana->FDatosModificados = true;
        ventana->CheckBoxCodNumerico->SetChecked(conLinea);
    }

    // The check box is set before the dimensions, so any handler it fires runs before the values
    // under test are in place.
    void Dibujar(const Dimensiones& d, bool conLinea) {
        ConLinea(conLinea);
        Fijar(d);
        DibujarSimbolo(ventana);
    }

    // The height of the line in a font, as any canvas measures it.
    static int AltoDeLinea(const TFont& fuente) {
        TBitmap medida;
        medida.Canvas().Font = fuente;
        return medida.Canvas().TextHeight(std::wstring(kCodigoEjemplo.begin(), kCodigoEjemplo.end()));
    }

    static int AnchoDeLinea(const TFont& fuente) {
        TBitmap medida;
        medida.Canvas().Font = fuente;
        return medida.Canvas().TextWidth(std::wstring(kCodigoEjemplo.begin(), kCodigoEjemplo.end()));
    }

    // Parses the metafile's bytes into records. Offsets used with I32/U32 follow the EMF layout:
    // 36 and 40 are the text reference point in EMR_EXTTEXTOUTW, 12 is lfHeight in
    // EMR_EXTCREATEFONTINDIRECTW, and 8 is the value of EMR_SETBKMODE and EMR_SETBKCOLOR.
    std::vector<RegistroEmf> Registros() const { return RegistrosEmf(ventana->FMetafileSimbolo->Bytes()); }
};

std::wstring Ancho(const std::string& texto) { return {texto.begin(), texto.end()}; }

TEST_F(DibujarSimboloTest, EveryElementStandsWhereTheGeometryPutsItAndNowhereElse) {
    const Dimensiones casos[] = {
        {1, 3, 22, 55},   // the defaults
        {2, 5, 10, 80},
        {1, 2, 0, 30},    // no quiet zone
        {3, 7, 40, 10},
    };
    for (const Dimensiones& d : casos) {
        SCOPED_TRACE(testing::Message() << d.n << "/" << d.w << "/" << d.m << "/" << d.h);
        Dibujar(d, false);
        // 42 digits make 21 interleaved pairs of 10 elements (6 narrow, 4 wide), plus a 4-narrow
        // start and a wide-narrow-narrow stop: 132 narrow and 85 wide elements, 217 in all.
        const int S = 132 * d.n + 85 * d.w;
        const int W = S + 2 * d.m;
        // Rows 0–3 are light, the bars fill rows 4 to h − 1, and rows h to h + 3 are light; for h
        // = 55 the bars span rows 4–54 of 59.
        const int H = d.h + 4;
        const TBitmap& bitmap = *ventana->FBitmapSimbolo;
        ASSERT_EQ(bitmap.Width(), W);
        ASSERT_EQ(bitmap.Height(), H);
        EXPECT_EQ(ventana->FAnchoSimbolo, S);
        EXPECT_EQ(ventana->StatusBar1->SimpleText(),
                  L"Dimensiones de la imagen: " + std::to_wstring(W) + L" x " + std::to_wstring(H));
        EXPECT_EQ(ventana->EditCodigoNumerico->Text(), Ancho(kCodigoEjemplo));
        // A completed drawing clears the flag that marks the inputs as changed.
        EXPECT_FALSE(ventana->FDatosModificados);

        // Four light rows above and below the bars, which are h - 4 rows tall.
        for (int fila : {0, 1, 2, 3, d.h, d.h + 1, d.h + 2, d.h + 3})
            EXPECT_TRUE(FilaDeUnColor(bitmap, fila, kBlanco)) << "row " << fila;
        // Row 4 serves as the reference; every other bar row must have the same runs, so each
        // element is a full-height rectangle.
        const std::vector<Corrida> corridas = Corridas(bitmap, 4);
        for (int fila = 5; fila < d.h; ++fila) ASSERT_EQ(Corridas(bitmap, fila), corridas) << "row " << fila;

        // Quiet zone, 217 elements from bar to bar, quiet zone.
        const std::vector<int> anchos = AnchosEsperados(kCodigoEjemplo, d.n, d.w);
        ASSERT_EQ(anchos.size(), 217u);
        std::vector<Corrida> esperadas;
        // With m = 0 no quiet-zone run is expected and the first bar starts at column 0.
        if (d.m > 0) esperadas.push_back({kBlanco, 0, d.m});
        int x = d.m;
        for (std::size_t i = 0; i < anchos.size(); ++i) {
            // Elements alternate starting with a bar, so even indices are dark: 109 bars and 108
            // spaces.
            esperadas.push_back({i % 2 == 0 ? kNegro : kBlanco, x, anchos[i]});
            x += anchos[i];
        }
        if (d.m > 0) esperadas.push_back({kBlanco, x, d.m});
        EXPECT_EQ(corridas, esperadas);
        EXPECT_EQ(esperadas[d.m > 0 ? 1 : 0].inicio, d.m) << "first bar";
        // x ends at m + S, so the last bar's last column is m + S − 1; at the defaults 22 + 387 −
        // 1 = 408.
        EXPECT_EQ(x - 1, d.m + S - 1) << "last bar's last column";
    }
}

TEST_F(DibujarSimboloTest, AtTheDefaultsTheImageIs431By59AndTheBarsRunFromColumn22To408) {
    Dibujar({1, 3, 22, 55}, false);
    const TBitmap& bitmap = *ventana->FBitmapSimbolo;
    EXPECT_EQ(bitmap.Width(), 431);
    EXPECT_EQ(bitmap.Height(), 59);
    EXPECT_EQ(ventana->StatusBar1->SimpleText(), L"Dimensiones de la imagen: 431 x 59");
    for (int fila = 0; fila < 59; ++fila) {
        const bool enBarras = fila >= 4 && fila <= 54;
        // Columns 21 and 409 are the last and first quiet-zone columns beside the bars at 22 and
        // 408.
        EXPECT_EQ(bitmap.Pixel(21, fila), kBlanco);
        EXPECT_EQ(bitmap.Pixel(22, fila), enBarras ? kNegro : kBlanco) << fila;
        EXPECT_EQ(bitmap.Pixel(408, fila), enBarras ? kNegro : kBlanco) << fila;
        EXPECT_EQ(bitmap.Pixel(409, fila), kBlanco);
    }
    ASSERT_TRUE(ventana->Image1->HasPicture());
    EXPECT_TRUE(MismosPixeles(*ventana->Image1->Picture(), bitmap));
    EXPECT_NE(ventana->Image1->Picture(), &bitmap) << "the preview holds a copy";
}

TEST_F(DibujarSimboloTest, NarrowElementsOfNoWidthLeaveOnlyTheWideBars) {
    for (const int w : {3, 4}) {
        // With narrow width 0 the image is 85·w wide plus two 10-column margins; spaces of zero
        // width let neighbouring wide bars merge, so dark runs are multiples of w rather than
        // exactly w.
        Dibujar({0, w, 10, 40}, false);
        const TBitmap& bitmap = *ventana->FBitmapSimbolo;
        ASSERT_EQ(bitmap.Width(), 85 * w + 20);
        EXPECT_EQ(ventana->FAnchoSimbolo, 85 * w);
        // Two wide bars in each pair's first digit, one in the stop pattern.
        int negras = 0;
        for (const Corrida& corrida : Corridas(bitmap, 20))
            if (corrida.color == kNegro) {
                EXPECT_EQ(corrida.largo % w, 0);
                negras += corrida.largo;
            }
        // 21 × 2 + 1 = 43 wide bars, so 43·w dark columns in row 20.
        EXPECT_EQ(negras, (21 * 2 + 1) * w);
    }
}

TEST_F(DibujarSimboloTest, ASymbolWithoutWidthMakesPicturesWithoutColumns) {
    for (const int h : {6, 55}) {
        // n = w = m = 0 gives width 0, yet the height is still h + 4 and the status bar still
        // reports it.
        Dibujar({0, 0, 0, h}, false);
        EXPECT_EQ(ventana->FAnchoSimbolo, 0);
        EXPECT_EQ(ventana->FBitmapSimbolo->Width(), 0) << h;
        EXPECT_EQ(ventana->FBitmapSimbolo->Height(), h + 4) << h;
        EXPECT_EQ(ventana->StatusBar1->SimpleText(), L"Dimensiones de la imagen: 0 x " + IntToStr(h + 4));
    }
}

TEST_F(DibujarSimboloTest, ABarHeightOfFourOrLessLeavesOnlyTheBackground) {
    for (const int h : {4, 3, 0}) {
        // The bars would span rows 4 to h − 1, which is empty for h ≤ 4, so every row holds only
        // the light colour.
        Dibujar({1, 3, 22, h}, false);
        const TBitmap& bitmap = *ventana->FBitmapSimbolo;
        ASSERT_EQ(bitmap.Height(), h + 4);
        for (int fila = 0; fila < bitmap.Height(); ++fila) EXPECT_TRUE(FilaDeUnColor(bitmap, fila, kBlanco)) << h;
    }
    // The line still goes under it, its cells starting two rows below the bar height.
    Dibujar({1, 3, 22, 0}, true);
    const int t = AltoDeLinea(ventana->FontDialog1.Font);
    // Height is h + 4 + t, here 4 + t, and the text's reference y is h + 2 = 2.
    EXPECT_EQ(ventana->FBitmapSimbolo->Height(), 4 + t);
    const RegistroEmf texto = DeTipo(Registros(), EMR_EXTTEXTOUTW).at(0);
    EXPECT_EQ(texto.I32(40), 2);
}

TEST_F(DibujarSimboloTest, TheLineGoesCentredUnderTheBarsInTheChosenFont) {
    // The colour goes on the dialog's font, the one the renderer is expected to use for the line.
    ventana->FontDialog1.Font.Color = clNavy;
    const TFont elegida = ventana->FontDialog1.Font;
    Dibujar({1, 3, 22, 55}, true);
    const int t = AltoDeLinea(elegida);
    const int tw = AnchoDeLinea(elegida);
    ASSERT_GT(t, 0);
    // The line fits at full size here, so no shrinking takes place and the chosen font's own
    // height applies.
    ASSERT_LE(tw, 431) << "the default font fits the default image";
    const TBitmap& bitmap = *ventana->FBitmapSimbolo;
    ASSERT_EQ(bitmap.Height(), 59 + t);
    EXPECT_EQ(ventana->StatusBar1->SimpleText(), L"Dimensiones de la imagen: 431 x " + std::to_wstring(59 + t));
    EXPECT_EQ(ventana->FontDialog1.Font, elegida);
    // Rows h and h + 1 (55 and 56) separate the bars from the text cells, which start at row 57.
    EXPECT_TRUE(FilaDeUnColor(bitmap, 55, kBlanco));
    EXPECT_TRUE(FilaDeUnColor(bitmap, 56, kBlanco));

    // The rows of the line are the digits drawn at ((W - tw) / 2, 57) on a light bitmap.
    const int izquierda = (431 - tw) / 2;
    TBitmap linea;
    linea.SetSize(431, t);
    linea.Canvas().Brush.Color = kBlanco;
    linea.Canvas().FillRect(linea.Canvas().ClipRect());
    linea.Canvas().Font = elegida;
    // The reference is drawn at proof quality and compared exactly per pixel, so the image's line
    // must be drawn the same way.
    linea.Canvas().Font.Quality = TFontQuality::fqProof;
    linea.Canvas().TextOut(izquierda, 0, Ancho(kCodigoEjemplo));
    bool tinta = false;
    for (int y = 0; y < t; ++y)
        for (int x = 0; x < 431; ++x) {
            ASSERT_EQ(bitmap.Pixel(x, 57 + y), linea.Pixel(x, y)) << x << ", " << 57 + y;
            // Requires at least one pixel in the font's colour, so a light-only line cannot pass.
            tinta = tinta || bitmap.Pixel(x, 57 + y) == clNavy;
        }
    EXPECT_TRUE(tinta) << "the digits have the font's colour";

    // The metafile places the same text at the same point, in the same font.
    const std::vector<RegistroEmf> registros = Registros();
    const RegistroEmf texto = DeTipo(registros, EMR_EXTTEXTOUTW).at(0);
    EXPECT_EQ(texto.I32(36), izquierda);
    EXPECT_EQ(texto.I32(40), 57);
    // lfHeight must equal the chosen font's Height, showing that the metafile uses the same font
    // unchanged.
    EXPECT_EQ(DeTipo(registros, EMR_EXTCREATEFONTINDIRECTW).at(0).I32(12), elegida.Height);
}

TEST_F(DibujarSimboloTest, ALineWiderThanTheImageShrinksForThisRenderingOnly) {
    const TFont elegida = ventana->FontDialog1.Font;
    const int altoCompleto = AltoDeLinea(elegida);
    // Precondition: at full size the line is wider than the 217-pixel image below, so shrinking
    // must occur.
    ASSERT_GT(AnchoDeLinea(elegida), 217);

    // n = w = 1 and m = 0 give 132 + 85 = 217 columns.
    Dibujar({1, 1, 0, 55}, true);  // 217 pixels wide
    const std::vector<RegistroEmf> registros = Registros();
    const int alturaUsada = DeTipo(registros, EMR_EXTCREATEFONTINDIRECTW).at(0).I32(12);
    TFont usada = elegida;
    usada.Height = alturaUsada;
    // Heights are compared negated, as for a font sized in points, so this asserts that the font
    // used is smaller than the chosen one.
    EXPECT_LT(-alturaUsada, -elegida.Height);
    EXPECT_LE(AnchoDeLinea(usada), 217);
    TFont unPuntoMas = usada;
    unPuntoMas.SetSize(usada.Size() + 1);
    // One point larger would no longer fit, so the size found is the largest that fits.
    EXPECT_GT(AnchoDeLinea(unPuntoMas), 217) << "lowered one point at a time, no further than needed";
    EXPECT_EQ(ventana->FBitmapSimbolo->Height(), 59 + AltoDeLinea(usada));
    EXPECT_EQ(ventana->FontDialog1.Font, elegida) << "the dialog keeps the user's size";

    // Redrawing at the defaults returns to the full font: the reduction was not stored anywhere.
    Dibujar({1, 3, 22, 55}, true);
    EXPECT_EQ(ventana->FBitmapSimbolo->Height(), 59 + altoCompleto);
    EXPECT_EQ(DeTipo(Registros(), EMR_EXTCREATEFONTINDIRECTW).at(0).I32(12), elegida.Height);
}

TEST_F(DibujarSimboloTest, ALineThatFitsNoSizeStopsAtOnePointCentredAndCutOffAtBothSides) {
    // n = w = 0 and m = 1 give a 2-column image that no size of the line fits.
    Dibujar({0, 0, 1, 55}, true);  // 2 pixels wide
    const TBitmap& bitmap = *ventana->FBitmapSimbolo;
    ASSERT_EQ(bitmap.Width(), 2);
    TFont unPunto = ventana->FontDialog1.Font;
    unPunto.SetSize(1);
    const std::vector<RegistroEmf> registros = Registros();
    EXPECT_EQ(DeTipo(registros, EMR_EXTCREATEFONTINDIRECTW).at(0).I32(12), unPunto.Height);
    EXPECT_EQ(bitmap.Height(), 59 + AltoDeLinea(unPunto));
    const RegistroEmf texto = DeTipo(registros, EMR_EXTTEXTOUTW).at(0);
    // (2 − tw) / 2 is negative, so the text starts left of column 0 and is cut off at both sides;
    // integer division truncates toward zero.
    EXPECT_EQ(texto.I32(36), (2 - AnchoDeLinea(unPunto)) / 2);
    EXPECT_LT(texto.I32(36), 0);
}

TEST_F(DibujarSimboloTest, BarsTakeTheDarkColourAndEverythingElseTheLightOne) {
    ventana->FBarraNegra = 0x503010;
    ventana->FBarraBlanca = clCream;
    Dibujar({2, 5, 12, 40}, true);
    const TBitmap& bitmap = *ventana->FBitmapSimbolo;
    // The line's cells begin at row h + 2; the last two rows lie below them.
    for (int fila : {0, 3, 40, 41, bitmap.Height() - 2, bitmap.Height() - 1})
        EXPECT_TRUE(FilaDeUnColor(bitmap, fila, clCream)) << fila;
    const std::vector<Corrida> corridas = Corridas(bitmap, 20);
    // 219 runs: two margins and 217 elements. Even indices (margins and spaces) are light and odd
    // indices are bars; the literal is unsigned to match TColor.
    ASSERT_EQ(corridas.size(), 219u);
    for (std::size_t i = 0; i < corridas.size(); ++i)
        EXPECT_EQ(corridas[i].color, i % 2 == 0 ? clCream : 0x503010u) << i;
}

// PNG files are written from this image as they are: libpng must read it back whole.
TEST_F(DibujarSimboloTest, ThePngImageIsStoredUncompressedRgbThatLibpngReadsBackAsTheBitmap) {
    ventana->FBarraNegra = 0x503010;
    // Width 2·132 + 5·85 + 44 = 733 pixels; 3 bytes each plus a filter byte makes 2200 bytes per
    // row.
    Dibujar({2, 5, 22, 300}, true);  // rows of 2 200 bytes: several chunks and blocks
    const TBitmap& bitmap = *ventana->FBitmapSimbolo;
    const TPngImage& png = *ventana->FPngSimbolo;
    EXPECT_EQ(png.CompressionLevel(), 0);
    const std::vector<std::uint8_t> bytes = png.Encode();

    // The chunks: the header, image data of at most 65535 bytes each, the end.
    std::vector<std::string> tipos;
    std::vector<std::uint8_t> datos;
    // Skips the 8-byte PNG signature; each chunk is length, type, data and CRC, 12 bytes plus its
    // data.
    std::size_t offset = 8;
    while (offset + 12 <= bytes.size()) {
        const std::uint32_t largo = picture_test::BigEndianU32At(bytes, offset);
        const std::string tipo(bytes.begin() + offset + 4, bytes.begin() + offset + 8);
        tipos.push_back(tipo);
        if (tipo == "IDAT") {
            EXPECT_LE(largo, 65535u);
            datos.insert(datos.end(), bytes.begin() + offset + 8, bytes.begin() + offset + 8 + largo);
        }
        offset += 12 + largo;
    }
    // At least 4 chunks means at least two IDAT chunks between header and end, and the next loop
    // allows no other kind.
    ASSERT_GE(tipos.size(), 4u);
    EXPECT_EQ(tipos.front(), "IHDR");
    EXPECT_EQ(tipos.back(), "IEND");
    for (std::size_t i = 1; i + 1 < tipos.size(); ++i) EXPECT_EQ(tipos[i], "IDAT") << i;
    // IHDR data begins at byte 16; after width and height, bytes 24 and 25 are bit depth and
    // colour type, 2 meaning truecolor RGB.
    EXPECT_EQ(bytes[8 + 8 + 8], 8) << "bit depth";
    EXPECT_EQ(bytes[8 + 8 + 9], 2) << "colour type";

    // Stored deflate blocks only; the rows inside them begin with the Sub filter.
    std::vector<std::uint8_t> filas;
    bool final = false;
    // Starts after the two-byte zlib header. A stored block has BTYPE 00; after its header byte
    // come LEN (little-endian) and NLEN, so data begins 5 bytes in. Each stored block ends
    // byte-aligned, so the next header is at the following byte; the Adler-32 trailer is not read.
    for (std::size_t at = 2; !final && at + 5 <= datos.size();) {
        ASSERT_EQ(datos[at] & 0x06, 0) << "a stored block";
        final = (datos[at] & 1) != 0;
        const unsigned largo = datos[at + 1] | datos[at + 2] << 8;
        filas.insert(filas.end(), datos.begin() + at + 5, datos.begin() + at + 5 + largo);
        at += 5 + largo;
    }
    EXPECT_TRUE(final);
    // Each row is one filter byte followed by 3 bytes per pixel; filter type 1 is Sub.
    const std::size_t paso = 1 + std::size_t(bitmap.Width()) * 3;
    ASSERT_EQ(filas.size(), paso * bitmap.Height());
    for (int y = 0; y < bitmap.Height(); ++y) ASSERT_EQ(filas[paso * y], 1) << "filter of row " << y;

    ASSERT_NO_FATAL_FAILURE(EsperarPngDelBitmap(bytes, bitmap));
}

// One filled rectangle read back from the metafile; the defaulted equality lets vectors of them be
// compared directly.
struct Relleno {
    TRect rect;
    TColor color;
    bool operator==(const Relleno&) const = default;
};

// Lets gtest print a rectangle as corners plus its colour in hex when a comparison fails.
void PrintTo(const Relleno& r, std::ostream* out) {
    *out << r.rect.Left << "," << r.rect.Top << "-" << r.rect.Right << "," << r.rect.Bottom << " #" << std::hex
         << r.color;
}

struct LecturaEmf {
    std::vector<Relleno> rellenos;
    std::string svg;
};

// What emf2svg draws from the metafile: every filled shape as a rectangle with its colour.
LecturaEmf LeerConEmf2svg(const TMetafile& metafile) {
    LecturaEmf lectura;
    picture_test::ScratchFolder carpeta;
    const std::filesystem::path emf = carpeta.Path() / "simbolo.emf";
    const std::filesystem::path svg = carpeta.Path() / "simbolo.svg";
    metafile.SaveToFile(FromUtf8(emf.string()));
    const picture_test::ToolRun run =
        picture_test::RunTool("emf2svg-conv -i '" + emf.string() + "' -o '" + svg.string() + "'");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    lectura.svg = picture_test::ReadText(svg);
    const std::string& dibujo = lectura.svg;
    // Each path must be four corners M L L L Z with a fill; the first and third corners, rounded,
    // become left/top and right/bottom. A fill found after the tag's end belongs to a later tag,
    // so the path is reported and skipped.
    for (std::size_t at = dibujo.find("<path d=\""); at != std::string::npos; at = dibujo.find("<path d=\"", at + 1)) {
        double p[8];
        unsigned r = 0, g = 0, b = 0;
        const std::size_t fin = dibujo.find('>', at);
        const std::size_t color = dibujo.find("fill=\"#", at);
        if (std::sscanf(dibujo.c_str() + at, "<path d=\"M %lf,%lf L %lf,%lf L %lf,%lf L %lf,%lf Z\"", &p[0], &p[1],
                        &p[2], &p[3], &p[4], &p[5], &p[6], &p[7]) != 8 ||
            color > fin || std::sscanf(dibujo.c_str() + color, "fill=\"#%2x%2x%2x", &r, &g, &b) != 3) {
            ADD_FAILURE() << "not a filled rectangle: " << dibujo.substr(at, fin - at);
            continue;
        }
        // SVG colours are #RRGGBB; they are packed with red in the lowest byte to match TColor.
        lectura.rellenos.push_back({{static_cast<int>(std::lround(p[0])), static_cast<int>(std::lround(p[1])),
                                     static_cast<int>(std::lround(p[4])), static_cast<int>(std::lround(p[5]))},
                                    r | g << 8 | b << 16});
    }
    return lectura;
}

TEST_F(DibujarSimboloTest, Emf2svgReadsTheBackgroundAndTheBitmapsElementsFromTheMetafile) {
    ASSERT_TRUE(picture_test::ToolInstalled("emf2svg-conv")) << "emf2svg-conv is missing (Debian package emf2svg)";
    ventana->FBarraNegra = 0x503010;
    ventana->FBarraBlanca = clCream;
    Dibujar({2, 5, 22, 55}, true);
    const TBitmap& bitmap = *ventana->FBitmapSimbolo;
    const int W = bitmap.Width();
    const int H = bitmap.Height();
    // The metafile must have the bitmap's pixel size, so rectangle coordinates compare directly.
    ASSERT_EQ(ventana->FMetafileSimbolo->Width(), W);
    ASSERT_EQ(ventana->FMetafileSimbolo->Height(), H);

    // First a full-image light background, then one rectangle per element, spaces included, from
    // row 4 to 55 (bottom exclusive).
    std::vector<Relleno> esperados{{{0, 0, W, H}, clCream}};
    for (const Corrida& corrida : Corridas(bitmap, 4))
        if (corrida.inicio >= 22 && corrida.inicio < W - 22)
            esperados.push_back({{corrida.inicio, 4, corrida.inicio + corrida.largo, 55}, corrida.color});
    ASSERT_EQ(esperados.size(), 1u + 217u);
    const LecturaEmf lectura = LeerConEmf2svg(*ventana->FMetafileSimbolo);
    EXPECT_EQ(lectura.rellenos, esperados);
    // The digits must appear as text in the SVG, not as drawn shapes.
    EXPECT_NE(lectura.svg.find("<![CDATA[" + kCodigoEjemplo + "]]>"), std::string::npos) << lectura.svg;
}

TEST_F(DibujarSimboloTest, WithoutBackgroundOnlyTheMetafileLosesTheLightParts) {
    ASSERT_TRUE(picture_test::ToolInstalled("emf2svg-conv")) << "emf2svg-conv is missing (Debian package emf2svg)";
    ventana->FBarraBlanca = clCream;
    Dibujar({1, 3, 22, 55}, true);
    TBitmap normal;
    normal.Assign(*ventana->FBitmapSimbolo);
    const std::vector<std::uint8_t> pngNormal = ventana->FPngSimbolo->Encode();
    const std::vector<RegistroEmf> registrosNormales = Registros();

    // Without background is set only for this one drawing and reset straight after.
    ventana->FSinFondo = true;
    DibujarSimbolo(ventana);
    ventana->FSinFondo = false;
    // The bitmap, the preview and the PNG bytes are identical with or without background.
    EXPECT_TRUE(MismosPixeles(*ventana->FBitmapSimbolo, normal));
    EXPECT_TRUE(MismosPixeles(*ventana->Image1->Picture(), normal));
    EXPECT_EQ(ventana->FPngSimbolo->Encode(), pngNormal);

    std::vector<Relleno> barras;
    // Without background only the 109 dark bars are filled: no background or space rectangles
    // remain.
    for (const Corrida& corrida : Corridas(normal, 4))
        if (corrida.color == kNegro) barras.push_back({{corrida.inicio, 4, corrida.inicio + corrida.largo, 55}, kNegro});
    ASSERT_EQ(barras.size(), 109u);
    EXPECT_EQ(LeerConEmf2svg(*ventana->FMetafileSimbolo).rellenos, barras);

    // The text's cells: opaque in the light colour normally, transparent without background.
    const auto modoDeFondo = [](const std::vector<RegistroEmf>& registros) {
        std::uint32_t modo = 0;
        for (const RegistroEmf& registro : registros) {
            if (registro.tipo == EMR_SETBKMODE) modo = registro.U32(8);
            if (registro.tipo == EMR_EXTTEXTOUTW) return modo;
        }
        return std::uint32_t{0};
    };
    EXPECT_EQ(modoDeFondo(registrosNormales), 2u) << "opaque";
    ASSERT_EQ(DeTipo(registrosNormales, EMR_SETBKCOLOR).size(), 1u);
    EXPECT_EQ(DeTipo(registrosNormales, EMR_SETBKCOLOR)[0].U32(8), clCream);
    EXPECT_EQ(modoDeFondo(Registros()), 1u) << "transparent";
}

TEST_F(DibujarSimboloTest, DimensionsTooLargeForAPictureEndInAMessageAndKeepThePreviousPictures) {
    struct Caso {
        Dimensiones d;
        const wchar_t* mensaje;
    };
    // Some expected sizes exceed the int range, e.g. 2147483647 + 4 = 2147483651 and 387 + 4·10⁹,
    // so the message needs the sizes computed wider than int; the last case fits each side in an
    // int but totals about 2·10⁹ pixels.
    const Caso casos[] = {
        {{1, 3, 22, 2000000000}, L"No hay memoria suficiente para una imagen de 431 x 2000000004 píxeles."},
        {{1, 3, 22, 2147483647}, L"No hay memoria suficiente para una imagen de 431 x 2147483651 píxeles."},
        {{1, 3, 2000000000, 55}, L"No hay memoria suficiente para una imagen de 4000000387 x 59 píxeles."},
        {{1, 2000000000, 22, 55}, L"No hay memoria suficiente para una imagen de 170000000176 x 59 píxeles."},
        {{2000000000, 3, 22, 55}, L"No hay memoria suficiente para una imagen de 264000000299 x 59 píxeles."},
        {{1, 3, 50000, 20000}, L"No hay memoria suficiente para una imagen de 100387 x 20004 píxeles."},
    };
    // A valid drawing first, so there are pictures whose survival can be checked.
    Dibujar({1, 3, 22, 55}, true);
    const TBitmap* bitmap = ventana->FBitmapSimbolo.get();
    const TPngImage* png = ventana->FPngSimbolo.get();
    const TMetafile* metafile = ventana->FMetafileSimbolo.get();
    TBitmap pixeles;
    pixeles.Assign(*bitmap);
    const std::vector<std::uint8_t> bytesPng = png->Encode();
    const std::vector<std::uint8_t> bytesEmf = metafile->Bytes();
    const std::wstring estado = ventana->StatusBar1->SimpleText();

    for (const Caso& caso : casos) {
        SCOPED_TRACE(testing::Message() << caso.d.n << "/" << caso.d.w << "/" << caso.d.m << "/" << caso.d.h);
        respondedor.vistas.clear();
        Fijar(caso.d);
        ventana->FDatosModificados = true;
        // Run through Dispatch so that the message box it raises is recorded in respondedor.
        Dispatch([this] { DibujarSimbolo(ventana); });
        ASSERT_EQ(respondedor.vistas.size(), 1u);
        EXPECT_EQ(respondedor.vistas[0].tipo, ModalRequest::Kind::MessageBox);
        EXPECT_EQ(respondedor.vistas[0].texto, caso.mensaje);
        // The flag stays set and FAnchoSimbolo keeps the earlier 387: a failed drawing changes
        // neither.
        EXPECT_TRUE(ventana->FDatosModificados);
        EXPECT_EQ(ventana->FAnchoSimbolo, 387);
        EXPECT_EQ(ventana->StatusBar1->SimpleText(), estado);
        ASSERT_EQ(ventana->FBitmapSimbolo.get(), bitmap);
        ASSERT_EQ(ventana->FPngSimbolo.get(), png);
        ASSERT_EQ(ventana->FMetafileSimbolo.get(), metafile);
        EXPECT_TRUE(MismosPixeles(*bitmap, pixeles));
        EXPECT_EQ(png->Encode(), bytesPng);
        EXPECT_EQ(metafile->Bytes(), bytesEmf);
    }
}

}  // namespace
