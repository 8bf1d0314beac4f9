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

// The application's palette with a colour of its own for every role of every group, so
// that a system colour read from the wrong role or group shows; the desktop's palette again
// afterwards.
class DistinctPalette {
public:
    DistinctPalette() {
        QPalette palette = original_;
        for (int group = 0; group < QPalette::NColorGroups; ++group) {
            for (int role = 0; role < QPalette::NColorRoles; ++role) {
                palette.setColor(static_cast<QPalette::ColorGroup>(group), static_cast<QPalette::ColorRole>(role),
                                 QColor(3 + 7 * role, 40 + 70 * group, 250 - 9 * role));
            }
        }
        QGuiApplication::setPalette(palette);
    }
    ~DistinctPalette() { QGuiApplication::setPalette(original_); }
    DistinctPalette(const DistinctPalette&) = delete;
    DistinctPalette& operator=(const DistinctPalette&) = delete;

private:
    const QPalette original_ = QGuiApplication::palette();
};

TColor PaletteColor(QPalette::ColorRole role, QPalette::ColorGroup group = QPalette::Active) {
    const QColor rgb = QGuiApplication::palette().color(group, role);
    return TColor(rgb.red() | rgb.green() << 8 | rgb.blue() << 16);
}

TEST(ColorTest, PlainColoursStayAndSystemColoursAreTheDesktopsOrWindowsDefaults) {
    for (const TColor plain : {clBlack, clWhite, clRed, clNavy, clCream, TColor{0x123456}})
        EXPECT_EQ(ColorToRGB(plain), plain);
    // A top byte that names no system colour is kept as written; only the low bytes paint.
    for (const TColor odd : {TColor{0x01FF0000}, TColor{0x80000005}, TColor{0xFE00000D}})
        EXPECT_EQ(ColorToRGB(odd), odd);

    const DistinctPalette palette;
    struct Entry {
        int index;  // the system's colour index, the low byte
        TColor rgb;
    };
    const Entry entries[] = {
        {0, 0xC8C8C8},  // scroll bar
        {1, 0x000000},  // desktop
        {2, 0xD1B499},  // active caption
        {3, 0xDBCDBF},  // inactive caption
        {4, PaletteColor(QPalette::Window)},  // menu
        {5, PaletteColor(QPalette::Base)},  // window
        {6, 0x646464},  // window frame
        {7, PaletteColor(QPalette::WindowText)},  // menu text
        {8, PaletteColor(QPalette::Text)},  // window text
        {9, 0x000000},  // caption text
        {10, 0xB4B4B4},  // active border
        {11, 0xFCF7F4},  // inactive border
        {12, 0xABABAB},  // application workspace
        {13, PaletteColor(QPalette::Highlight)},
        {14, PaletteColor(QPalette::HighlightedText)},
        {15, PaletteColor(QPalette::Window)},  // button face
        {16, PaletteColor(QPalette::Dark)},  // button shadow
        {17, PaletteColor(QPalette::Text, QPalette::Disabled)},  // grey text
        {18, PaletteColor(QPalette::ButtonText)},
        {19, 0x000000},  // inactive caption text
        {20, PaletteColor(QPalette::Light)},  // button highlight
        {21, PaletteColor(QPalette::Shadow)},  // 3-D dark shadow
        {22, PaletteColor(QPalette::Midlight)},  // 3-D light
        {23, PaletteColor(QPalette::ToolTipText)},  // info text
        {24, PaletteColor(QPalette::ToolTipBase)},  // info background
        {25, 0x000000},  // no colour of its own
        {26, PaletteColor(QPalette::Link)},  // hot-tracking
        {27, 0xEAD1B9},  // gradient of the active caption
        {28, 0xF2E4D7},  // gradient of the inactive caption
        {29, PaletteColor(QPalette::Highlight)},  // menu highlight
        {30, PaletteColor(QPalette::Window)},  // menu bar
        {31, 0x000000},  // beyond the last index
        {99, 0x000000},
    };
    for (const Entry& e : entries) {
        EXPECT_EQ(ColorToRGB(0xFF000000 | e.index), e.rgb) << "index " << e.index;
        // The index is the low byte alone.
        EXPECT_EQ(ColorToRGB(0xFFFFFF00 | e.index), e.rgb) << "index " << e.index << " under other bits";
    }
    EXPECT_EQ(ColorToRGB(clWindow), PaletteColor(QPalette::Base));
    EXPECT_EQ(ColorToRGB(clWindowText), PaletteColor(QPalette::Text));
    EXPECT_EQ(ColorToRGB(clBtnFace), PaletteColor(QPalette::Window));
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
