// The full line of a font: the rows its own tables give, never fewer than the toolkit's.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>

#include "platform/graphics/FontLine.h"

namespace {

QFont Fuente(const char* familia, int pixeles, bool negrita = false) {
    QFont fuente(QString::fromLatin1(familia));
    fuente.setPixelSize(pixeles);
    fuente.setBold(negrita);
    return fuente;
}

// The rows Wine's Tahoma lays out by its vertical device metrics (the toolkit reads 9/2,
// 10/2, 10/3 and 13/3, from the bitmap strikes of the first three sizes). Its bold is the
// regular face emboldened, which reaches one row higher.
TEST(FontLine, TahomaTakesTheRowsOfItsVerticalDeviceMetrics) {
    ASSERT_EQ(QFontInfo(Fuente("Tahoma", 11)).family(), QStringLiteral("Tahoma")) << "fonts-wine is not installed";
    const struct {
        int pixeles, ascenso, descenso;
    } casos[] = {{11, 11, 2}, {12, 13, 3}, {13, 13, 3}, {16, 17, 4}};
    for (const auto& caso : casos) {
        for (const bool negrita : {false, true}) {
            const FontLine linea = FullLineOf(Fuente("Tahoma", caso.pixeles, negrita));
            EXPECT_EQ(linea.ascent, caso.ascenso + (negrita ? 1 : 0)) << caso.pixeles << (negrita ? " bold" : "");
            EXPECT_EQ(linea.descent, caso.descenso) << caso.pixeles << (negrita ? " bold" : "");
        }
    }
}

// A font without those tables' rows for the size keeps at least what the toolkit measures.
TEST(FontLine, NeverFewerRowsThanTheToolkitMeasures) {
    for (const int pixeles : {7, 11, 25, 40}) {
        for (const char* familia : {"DejaVu Sans", "Tahoma"}) {
            const QFont fuente = Fuente(familia, pixeles);
            const QFontMetrics medidas(fuente);
            const FontLine linea = FullLineOf(fuente);
            EXPECT_GE(linea.ascent, medidas.ascent()) << familia << " " << pixeles;
            EXPECT_GE(linea.descent, medidas.descent()) << familia << " " << pixeles;
        }
    }
}

}  // namespace
