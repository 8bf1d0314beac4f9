/*
 * Draws through a canvas that MakePainterCanvas puts over a QPainter on a QImage, then checks the
 * image pixel by pixel. The first test checks that FillRect treats right and bottom as exclusive
 * and draws nothing for a zero-width rectangle. The second checks that TextOut fills its whole
 * text cell, with the brush colour behind glyphs in the font colour, and restores the painter's
 * pen. It also checks that the drawing stays within the size that TextWidth and TextHeight report.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "platform/graphics/Graphics.h"

namespace {

TEST(PainterCanvasTest, FillsExactPixelsThroughThePainterAndReportsItsClip) {
    QImage image(12, 6, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The painter and canvas live only in this block, so both are gone and all drawing is
        // finished before the pixels are read below.
        QPainter painter(&image);
        const std::unique_ptr<TCanvas> canvas = MakePainterCanvas(painter, TRect{1, 1, 11, 5});
        EXPECT_EQ(canvas->ClipRect(), (TRect{1, 1, 11, 5}));
        canvas->Brush.Color = clNavy;
        // Right and bottom are exclusive: {2, 1, 5, 4} covers x 2 to 4 and y 1 to 3, the navy box
        // the loop below expects.
        canvas->FillRect({2, 1, 5, 4});
        canvas->FillRect({7, 2, 7, 5});  // no width: nothing
        canvas->Brush.Color = clRed;
        // {9, 3, 10, 4} is the single pixel at (9, 3).
        canvas->FillRect({9, 3, 10, 4});
    }
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const bool navy = x >= 2 && x <= 4 && y >= 1 && y <= 3;
            const bool red = x == 9 && y == 3;
            const QColor expected = navy ? QColor(0, 0, 0x80) : red ? QColor(0xFF, 0, 0) : QColor(Qt::white);
            ASSERT_EQ(image.pixelColor(x, y), expected) << x << ", " << y;
        }
}

TEST(PainterCanvasTest, TextCellsTakeTheBrushColourAndThePainterIsLeftAsItWas) {
    QImage image(120, 30, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(Qt::green);
    const std::unique_ptr<TCanvas> canvas = MakePainterCanvas(painter, TRect{0, 0, 120, 30});
    canvas->Font.Name = L"DejaVu Sans";
    canvas->Font.Height = -12;
    canvas->Font.Color = clNavy;
    // Without antialiasing every pixel of the cell is either the font colour or the brush colour,
    // which the check in the loop below relies on.
    canvas->Font.Quality = TFontQuality::fqNonAntialiased;
    canvas->Brush.Color = clCream;
    canvas->TextOut(3, 2, L"88");
    // The pen set before TextOut must still be in place after it.
    EXPECT_EQ(painter.pen().color(), QColor(Qt::green));
    painter.end();
    // The canvas still measures text after painter.end(); the image is read only once painting has
    // ended.
    const int width = canvas->TextWidth(L"88");
    const int height = canvas->TextHeight(L"88");
    int navy = 0;
    for (int y = 2; y < 2 + height; ++y)
        for (int x = 3; x < 3 + width; ++x) {
            const QColor pixel = image.pixelColor(x, y);
            navy += pixel == QColor(0, 0, 0x80);
            // Any other colour, such as white showing through, would mean the brush did not fill
            // the whole cell.
            ASSERT_TRUE(pixel == QColor(0, 0, 0x80) || pixel == QColor(0xFF, 0xFB, 0xF0)) << x << ", " << y;
        }
    EXPECT_GT(navy, 0);
    // The pixels just right of and just below the cell stay white, so the cell is no larger than
    // TextWidth by TextHeight.
    EXPECT_EQ(image.pixelColor(3 + width, 2), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(3, 2 + height), QColor(Qt::white));
}

}  // namespace
