/*
 * Converts colours between TColor and the toolkit's QColor, fills widget backgrounds, and paints
 * text from a shaped line. Both PaintText and PaintTextOnFullLine end in one cell painter and
 * differ only in the ascent and cell height they pass to it.
 */
#include "platform/graphics/PainterDrawing.h"

#include "platform/graphics/FontLine.h"
#include "platform/graphics/ShapedLine.h"

QColor ToQColor(TColor color) {
    const TColor rgb = ColorToRGB(color);
    // TColor holds red in the low byte and blue in bits 16 to 23, so 0x0000FF gives QColor(255, 0,
    // 0).
    return QColor(static_cast<int>(rgb & 0xFF), static_cast<int>(rgb >> 8 & 0xFF), static_cast<int>(rgb >> 16 & 0xFF));
}

TColor FromQColor(const QColor& color) {
    return static_cast<TColor>(color.red()) | static_cast<TColor>(color.green()) << 8 |
           static_cast<TColor>(color.blue()) << 16;
}

void FillBackground(QWidget* widget, QPalette::ColorRole role, TColor color) {
    // Without automatic filling the widget does not paint the palette colour set below.
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(role, ToQColor(color));
    widget->setPalette(palette);
}

namespace {
void PaintTextInCell(QPainter& painter, const TCanvas& canvas, int x, int y, const ShapedLine& line, int ascent,
                     int height) {
    // Saving and restoring keeps the caller's font, pen and brush on the painter.
    painter.save();
    if (canvas.Brush.Style != TBrushStyle::bsClear)
        painter.fillRect(QRect(x, y, line.Width(), height), ToQColor(canvas.Brush.Color));
    painter.setFont(line.Font());
    painter.setPen(ToQColor(canvas.Font.Color));
    // The baseline sits one ascent below y, so (x, y) is the cell's top-left corner.
    line.Draw(painter, QPoint(x, y + ascent));
    painter.restore();
}
}  // namespace

void PaintText(QPainter& painter, const TCanvas& canvas, int x, int y, const std::wstring& text) {
    const ShapedLine& line = ShapedLineIn(canvas.Font, QString::fromStdWString(text));
    PaintTextInCell(painter, canvas, x, y, line, line.Ascent(), line.Height());
}

void PaintTextOnFullLine(QPainter& painter, const TCanvas& canvas, int x, int y, const std::wstring& text) {
    const ShapedLine& line = ShapedLineIn(canvas.Font, QString::fromStdWString(text));
    const FontLine full = FullLineOf(line.Font());
    // The full line's ascent and height replace the shaped line's, which moves the baseline and
    // enlarges the filled cell.
    PaintTextInCell(painter, canvas, x, y, line, full.ascent, full.Height());
}
