/*
 * Tests TBitmap and its canvas: rectangle fills with exclusive right and bottom edges cut to the
 * picture, resizing that keeps old pixels and paints new area in the brush colour, sizes that are
 * refused with EOutOfResources while the picture stays, CopyRow, Assign, and text output and
 * measurement. The text tests compare the canvas against Qt's QPainter and QFontMetrics for the
 * font ToQFont makes from the canvas font. Each test builds its own bitmap, except the last, which
 * reuses one bitmap and canvas across cases so that state left by one case would show in the next.
 */
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <set>

#include "platform/system/Exceptions.h"
#include "platform/graphics/Graphics.h"

namespace {

constexpr TColor kYellow = 0x00FFFF;
constexpr TColor kGreen = 0x00FF00;

// Fills the canvas clip rectangle, which follows the bitmap's size, and leaves the brush set to
// the colour, which a later resize would paint new area with.
void Fill(TBitmap& bitmap, TColor color) {
    bitmap.Canvas().Brush.Color = color;
    bitmap.Canvas().FillRect(bitmap.Canvas().ClipRect());
}

// Every pixel is inside or outside the rectangle, both corners of which are included.
void ExpectPixels(const TBitmap& bitmap, int left, int top, int lastColumn, int lastRow, TColor inside,
                  TColor outside) {
    // Passing a last column or row below the first leaves nothing inside, so every pixel must be
    // the outside colour; the first wrong pixel ends this helper's check.
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x) {
            const bool in = x >= left && x <= lastColumn && y >= top && y <= lastRow;
            ASSERT_EQ(bitmap.Pixel(x, y), in ? inside : outside) << "pixel " << x << ", " << y;
        }
}

// Right and Bottom are exclusive: {2, 1, 5, 4} fills columns 2..4 and rows 1..3, and on the 10 x 8
// bitmap {8, 6, 20, 20} is cut to columns 8..9 and rows 6..7.
TEST(BitmapTest, FillRectCoversColumnsLeftToRightMinusOneAndRowsTopToBottomMinusOne) {
    struct Case {
        TRect rect;
        // the pixels expected in the fill colour, corners included; none when last < first
        int left, top, lastColumn, lastRow;
    };
    const Case cases[] = {
        {{2, 1, 5, 4}, 2, 1, 4, 3},
        {{0, 0, 1, 1}, 0, 0, 0, 0},
        {{-3, -2, 2, 3}, 0, 0, 1, 2},     // cut at the top-left edges
        {{8, 6, 20, 20}, 8, 6, 9, 7},     // cut at the bottom-right edges
        {{-5, -5, 50, 50}, 0, 0, 9, 7},   // larger than the bitmap
        {{3, 3, 3, 6}, 0, 0, -1, -1},     // no width
        {{5, 5, 2, 2}, 0, 0, -1, -1},     // turned around
        {{12, 0, 15, 5}, 0, 0, -1, -1},   // beside the bitmap
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "rect " << c.rect.Left << "," << c.rect.Top << "," << c.rect.Right
                                        << "," << c.rect.Bottom);
        // A fresh bitmap per case, so navy from one rectangle cannot pass for the next one's.
        TBitmap bitmap;
        bitmap.SetSize(10, 8);
        Fill(bitmap, clWhite);
        bitmap.Canvas().Brush.Color = clNavy;
        bitmap.Canvas().FillRect(c.rect);
        ExpectPixels(bitmap, c.left, c.top, c.lastColumn, c.lastRow, clNavy, clWhite);
    }
}

TEST(BitmapTest, ResizingKeepsThePixelsAndFillsTheNewAreaWithTheBrushColour) {
    TBitmap bitmap;
    EXPECT_TRUE(bitmap.Empty());
    bitmap.SetWidth(6);
    // With height still 0 there are no pixels, yet the width is kept for the later SetHeight.
    EXPECT_TRUE(bitmap.Empty()) << "a width alone holds no pixels";
    EXPECT_EQ(bitmap.Width(), 6);
    // The brush colour is set before growing, since new pixels take it: here all 6 x 3 become red.
    bitmap.Canvas().Brush.Color = clRed;
    bitmap.SetHeight(3);
    ASSERT_FALSE(bitmap.Empty());
    ExpectPixels(bitmap, 0, 0, 5, 2, clRed, clRed);

    bitmap.Canvas().Brush.Color = kGreen;
    // Growing from 3 to 5 rows keeps rows 0..2 red and paints rows 3..4 green.
    bitmap.SetHeight(5);
    ExpectPixels(bitmap, 0, 0, 5, 2, clRed, kGreen);

    bitmap.Canvas().Brush.Color = clNavy;
    // Columns 6 and 7 are new and take navy; the old 6 x 5 area keeps its red and green rows.
    bitmap.SetSize(8, 5);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 8; ++x)
            ASSERT_EQ(bitmap.Pixel(x, y), x >= 6 ? clNavy : y < 3 ? clRed : kGreen) << x << ", " << y;

    // Shrinking keeps the top-left 2 x 2, which was red.
    bitmap.SetSize(2, 2);
    ExpectPixels(bitmap, 0, 0, 1, 1, clRed, clRed);
    EXPECT_EQ(bitmap.Pixel(2, 0), 0xFFFFFFFF) << "outside the picture";
    // The clip rectangle follows the new size, so Fill after a resize covers exactly the new
    // picture.
    EXPECT_EQ(bitmap.Canvas().ClipRect(), (TRect{0, 0, 2, 2}));
}

TEST(BitmapTest, SizesThatCannotBeHeldRaiseOutOfResourcesAndKeepThePicture) {
    struct Case {
        int width, height;
        std::wstring message;
    };
    // 431 x 2000000004 and 2147483647 x 2147483647 have pixel counts beyond int; 16385 x 4096 is
    // 67112960 pixels, 268451840 bytes at four each, just past 256 MiB. Negative sizes give the
    // invalid-size message under the same exception type.
    const Case cases[] = {
        {431, 2000000004, L"No hay memoria suficiente para una imagen de 431 x 2000000004 píxeles."},
        {2147483647, 2147483647, L"No hay memoria suficiente para una imagen de 2147483647 x 2147483647 píxeles."},
        {16385, 4096, L"No hay memoria suficiente para una imagen de 16385 x 4096 píxeles."},  // 256 MiB + 16 KiB
        {-1, 10, L"Tamaño de imagen inválido: -1 x 10 píxeles."},
        {10, -2147483647 - 1, L"Tamaño de imagen inválido: 10 x -2147483648 píxeles."},
    };
    for (const Case& c : cases) {
        TBitmap bitmap;
        bitmap.SetSize(3, 2);
        Fill(bitmap, kYellow);
        // If the size is accepted the failure is only recorded, so the checks below still run; an
        // exception of another type leaves the catch and fails the test.
        try {
            bitmap.SetSize(c.width, c.height);
            ADD_FAILURE() << c.width << " x " << c.height << " was accepted";
        } catch (const EOutOfResources& e) {
            EXPECT_EQ(e.Message(), c.message);
        }
        // A refused size must leave the 3 x 2 yellow picture exactly as it was.
        EXPECT_EQ(bitmap.Width(), 3);
        EXPECT_EQ(bitmap.Height(), 2);
        ExpectPixels(bitmap, 0, 0, 2, 1, kYellow, kYellow);
    }
}

// CopyRow's bottom is exclusive: {5, 6, 1, 2, 6} copies row 1 over rows 2..5; the range is cut to
// the picture, and an out-of-range source or zero width changes nothing.
TEST(BitmapTest, CopyRowRepeatsOneRowOverTheRowsInRangeAndLeavesTheOthers) {
    struct Case {
        int width, height, source, top, bottom;
        int firstCopied, lastCopied;  // the rows that end up like the source, beside the source itself
    };
    const Case cases[] = {
        {5, 6, 1, 2, 6, 2, 5},
        {5, 6, 1, 0, 6, 0, 5},        // the source inside the range stays as it is
        {5, 6, 1, -3, 99, 0, 5},      // the range is cut to the picture
        {5, 6, 1, 4, 4, -1, -1},      // an empty range
        {5, 6, 6, 0, 6, -1, -1},      // a source below the picture
        {5, 6, -1, 0, 6, -1, -1},     // a source above it
        {0, 6, 1, 2, 6, -1, -1},      // no columns: nothing to copy
        {1, 1, 0, 1, 1, -1, -1},
    };
    for (const Case& c : cases) {
        TBitmap bitmap;
        bitmap.SetSize(c.width, c.height);
        Fill(bitmap, kYellow);
        // The source is painted navy only when it is a row of the picture, so in the other cases
        // any navy pixel after CopyRow is a fault.
        if (c.source >= 0 && c.source < c.height && c.width > 0) {
            bitmap.Canvas().Brush.Color = clNavy;
            bitmap.Canvas().FillRect({0, c.source, c.width, c.source + 1});
        }
        bitmap.CopyRow(c.source, c.top, c.bottom);
        ASSERT_EQ(bitmap.Width(), c.width);
        ASSERT_EQ(bitmap.Height(), c.height);
        for (int y = 0; y < c.height; ++y) {
            // Navy is expected on the source row and on the copied rows; every other row must stay
            // yellow.
            const bool navy = y == c.source || (y >= c.firstCopied && y <= c.lastCopied);
            for (int x = 0; x < c.width; ++x)
                ASSERT_EQ(bitmap.Pixel(x, y), navy ? clNavy : kYellow)
                    << c.width << " x " << c.height << ", row " << c.source << " over " << c.top << ".." << c.bottom
                    << ", at " << x << ", " << y;
        }
    }
}

TEST(BitmapTest, AssignTakesAnIndependentCopy) {
    TBitmap source;
    source.SetSize(4, 3);
    Fill(source, clRed);
    TBitmap copy;
    copy.Assign(source);
    // Refilling the source green after Assign must leave the copy red, so the two cannot share
    // pixels.
    Fill(source, kGreen);
    EXPECT_EQ(copy.Width(), 4);
    EXPECT_EQ(copy.Height(), 3);
    ExpectPixels(copy, 0, 0, 3, 2, clRed, clRed);
}

TEST(BitmapTest, TextOutPaintsTheCellsInTheBrushColourUnlessTheBrushIsClear) {
    // A solid brush paints the text cell cream; a clear brush leaves the yellow background around
    // the glyphs.
    for (const TBrushStyle style : {TBrushStyle::bsSolid, TBrushStyle::bsClear}) {
        SCOPED_TRACE(style == TBrushStyle::bsSolid ? "solid brush" : "clear brush");
        TBitmap bitmap;
        bitmap.SetSize(200, 40);
        Fill(bitmap, kYellow);
        TCanvas& canvas = bitmap.Canvas();
        canvas.Font.Name = L"DejaVu Sans";
        canvas.Font.Height = -13;
        canvas.Font.Color = clNavy;
        canvas.Font.Quality = TFontQuality::fqProof;
        canvas.Brush.Color = clCream;
        canvas.Brush.Style = style;
        const std::wstring text = L"0123456789";
        canvas.TextOut(10, 5, text);

        // The cell runs from the origin (10, 5) for TextWidth by TextHeight, right and bottom
        // exclusive; nothing outside it may change.
        const int right = 10 + canvas.TextWidth(text);
        const int bottom = 5 + canvas.TextHeight(text);
        const TColor cell = style == TBrushStyle::bsSolid ? clCream : kYellow;
        std::set<TColor> inCell;
        for (int y = 0; y < bitmap.Height(); ++y)
            for (int x = 0; x < bitmap.Width(); ++x) {
                const TColor pixel = bitmap.Pixel(x, y);
                if (x >= 10 && x < right && y >= 5 && y < bottom)
                    inCell.insert(pixel);
                else
                    ASSERT_EQ(pixel, kYellow) << "outside the cells at " << x << ", " << y;
            }
        // Proof quality draws without antialiasing: no colour between the two.
        EXPECT_EQ(inCell, (std::set<TColor>{cell, clNavy}));
    }
}

TEST(BitmapTest, TextIsMeasuredInTheToolkitFontOfTheCanvasFont) {
    TBitmap bitmap;
    TCanvas& canvas = bitmap.Canvas();
    canvas.Font.Name = L"DejaVu Sans";
    canvas.Font.Height = -24;
    canvas.Font.Style = fsBold;
    const QFontMetrics metrics(ToQFont(canvas.Font));
    // The measurements must equal Qt's metrics of ToQFont of the same canvas font, bold included;
    // the empty string measures 0.
    EXPECT_EQ(canvas.TextWidth(L"Año 2024"), metrics.horizontalAdvance(QStringLiteral("Año 2024")));
    EXPECT_EQ(canvas.TextHeight(L"Año 2024"), metrics.height());
    EXPECT_EQ(canvas.TextWidth(L""), 0);
}

// The text drawn and measured as the toolkit's painter and font metrics do it by themselves,
// case after case: each case changes the font or the text of the one before.
TEST(BitmapTest, TextIsDrawnAndMeasuredAsThePainterDoesWhicheverTextCameBefore) {
    struct Case {
        const wchar_t* face;
        int height;
        TFontStyles style;
        TFontQuality quality;
        std::wstring text;
    };
    const std::wstring digits = L"305000109120010000112345678901234202012311";
    // The repeated Tahoma case after the DejaVu Serif ones checks that returning to an earlier
    // font gives the same pixels as before; the Hebrew, tab, newline and emoji texts exercise
    // bidirectional layout, control characters and fallback faces.
    const Case cases[] = {
        {L"Tahoma", -11, 0, TFontQuality::fqDefault, digits},
        {L"Tahoma", -11, 0, TFontQuality::fqProof, digits},
        {L"Tahoma", -10, 0, TFontQuality::fqProof, digits},
        {L"Tahoma", -10, fsBold, TFontQuality::fqProof, digits},
        {L"DejaVu Serif", -10, fsBold, TFontQuality::fqProof, digits},
        {L"DejaVu Serif", -10, fsBold, TFontQuality::fqProof, L"AV To Wa 7"},  // kerned pairs
        {L"Tahoma", -11, 0, TFontQuality::fqDefault, digits},
        {L"DejaVu Sans", -13, 0, TFontQuality::fqProof, L"abc \u05E9\u05DC\u05D5\u05DD 123"},
        {L"DejaVu Sans", -13, 0, TFontQuality::fqProof, L"\u05E9\u05DC\u05D5\u05DD abc"},
        {L"DejaVu Sans", -13, fsUnderline, TFontQuality::fqDefault, L"A\u00F1o\t2024"},
        {L"DejaVu Sans", -13, fsStrikeOut | fsItalic, TFontQuality::fqDefault, L"A\u00F1o 2024"},
        {L"DejaVu Sans", -13, 0, TFontQuality::fqDefault, L"l\u00EDnea\npartida"},
        {L"DejaVu Sans", -13, 0, TFontQuality::fqDefault, L"\u4E2D\u6587 y \U0001F600"},  // other faces step in
        {L"DejaVu Sans", -13, 0, TFontQuality::fqDefault, L"ab\u009Ccd"},  // the metrics stop at U+009C
    };
    const QColor yellow(0xFF, 0xFF, 0x00);
    const QColor cream(0xFF, 0xFB, 0xF0);
    const QColor navy(0x00, 0x00, 0x80);
    TBitmap bitmap;
    bitmap.SetSize(420, 40);
    TCanvas& canvas = bitmap.Canvas();
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromStdWString(c.face).toStdString() + " " + std::to_string(c.height) + ": " +
                     QString::fromStdWString(c.text).toStdString());
        // Repainted each case, so text left by the previous case cannot remain.
        Fill(bitmap, kYellow);
        canvas.Font.Name = c.face;
        canvas.Font.Height = c.height;
        canvas.Font.Style = c.style;
        canvas.Font.Quality = c.quality;
        canvas.Font.Color = clNavy;
        canvas.Brush.Color = clCream;
        canvas.TextOut(6, 4, c.text);

        const QFont font = ToQFont(canvas.Font);
        const QFontMetrics metrics(font);
        const QString text = QString::fromStdWString(c.text);
        QImage expected(bitmap.Width(), bitmap.Height(), QImage::Format_RGB32);
        expected.fill(yellow);
        {
            QPainter painter(&expected);
            // The expected picture fills the whole cell in cream before drawing, so TextOut must
            // paint its cell with the brush as well.
            painter.fillRect(QRect(6, 4, metrics.horizontalAdvance(text), metrics.height()), cream);
            painter.setFont(font);
            painter.setPen(navy);
            // drawText takes the baseline, while TextOut's y is the cell's top, hence 4 plus the
            // ascent.
            painter.drawText(QPoint(6, 4 + metrics.ascent()), text);
        }
        // Exact pixel equality, antialiased edges included for the default-quality cases.
        EXPECT_TRUE(bitmap.Image() == expected) << "the pixels differ from the painter's own";
        EXPECT_EQ(canvas.TextWidth(c.text), metrics.horizontalAdvance(text));
        EXPECT_EQ(canvas.TextHeight(c.text), metrics.height());
    }
}

}  // namespace
