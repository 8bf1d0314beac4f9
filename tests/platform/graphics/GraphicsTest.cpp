#include <gtest/gtest.h>

#include <QFont>
#include <QGuiApplication>
#include <QPalette>

#include "platform/graphics/Graphics.h"

namespace {

TEST(FontTest, SizeAndHeightConvertAt96PixelsPerInchRoundingHalfAwayFromZero) {
    struct Case {
        int height;
        int size;
    };
    // 2 px is 1.5 pt: the sign does not change which way the half goes.
    const Case heightToSize[] = {{-11, 8}, {-12, 9}, {-13, 10}, {-16, 12}, {-2, 2}, {2, -2}, {11, -8}, {0, 0}};
    for (const Case& c : heightToSize) {
        TFont font;
        font.Height = c.height;
        EXPECT_EQ(font.Size(), c.size) << "height " << c.height;
    }
    const Case sizeToHeight[] = {{-11, 8}, {-12, 9}, {-13, 10}, {-16, 12}, {-9, 7}, {-1, 1}, {0, 0}, {11, -8}};
    for (const Case& c : sizeToHeight) {
        TFont font;
        font.SetSize(c.size);
        EXPECT_EQ(font.Height, c.height) << "size " << c.size;
    }
}

TEST(ColorTest, PlainColoursStayAndPaletteEntriesFollowTheToolkit) {
    for (const TColor plain : {clBlack, clWhite, clRed, clNavy, clCream, TColor{0x123456}})
        EXPECT_EQ(ColorToRGB(plain), plain);

    const QPalette palette = QGuiApplication::palette();
    struct Entry {
        TColor color;
        QPalette::ColorRole role;
    };
    for (const Entry& e : {Entry{clWindow, QPalette::Base}, Entry{clWindowText, QPalette::Text},
                           Entry{clBtnFace, QPalette::Window}}) {
        const QColor expected = palette.color(QPalette::Active, e.role);
        const TColor rgb = ColorToRGB(e.color);
        EXPECT_EQ(rgb, TColor(expected.red() | expected.green() << 8 | expected.blue() << 16)) << std::hex << e.color;
    }
    EXPECT_EQ(ColorToRGB(0xFF000063), clBlack) << "an entry the palette does not have";
}

TEST(FontTest, ToolkitFontCarriesPixelHeightFaceStylesAndQuality) {
    struct Case {
        int height;
        TFontStyles style;
        TFontQuality quality;
        bool antialiased;
    };
    const Case cases[] = {
        {-11, 0, TFontQuality::fqDefault, true},
        {-13, fsBold | fsItalic, TFontQuality::fqProof, false},
        {16, fsUnderline | fsStrikeOut, TFontQuality::fqNonAntialiased, false},
        {-20, fsBold | fsItalic | fsUnderline | fsStrikeOut, TFontQuality::fqClearType, true},
    };
    for (const Case& c : cases) {
        TFont font;
        font.Name = L"DejaVu Sans";
        font.Height = c.height;
        font.Style = c.style;
        font.Quality = c.quality;
        const QFont q = ToQFont(font);
        SCOPED_TRACE(c.height);
        EXPECT_EQ(q.family(), QStringLiteral("DejaVu Sans"));
        EXPECT_EQ(q.pixelSize(), std::abs(c.height));
        EXPECT_EQ(q.bold(), (c.style & fsBold) != 0);
        EXPECT_EQ(q.italic(), (c.style & fsItalic) != 0);
        EXPECT_EQ(q.underline(), (c.style & fsUnderline) != 0);
        EXPECT_EQ(q.strikeOut(), (c.style & fsStrikeOut) != 0);
        EXPECT_EQ((q.styleStrategy() & QFont::NoAntialias) == 0, c.antialiased);
    }
}

}  // namespace
