#include "platform/graphics/PainterDrawing.h"

#include <QFontMetrics>

QColor ToQColor(TColor color) {
    const TColor rgb = ColorToRGB(color);
    return QColor(static_cast<int>(rgb & 0xFF), static_cast<int>(rgb >> 8 & 0xFF), static_cast<int>(rgb >> 16 & 0xFF));
}

void FillBackground(QWidget* widget, QPalette::ColorRole role, TColor color) {
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(role, ToQColor(color));
    widget->setPalette(palette);
}

void PaintText(QPainter& painter, const TCanvas& canvas, int x, int y, const std::wstring& text) {
    const QFont font = ToQFont(canvas.Font);
    const QFontMetrics metrics(font);
    const QString line = QString::fromStdWString(text);
    painter.save();
    if (canvas.Brush.Style != TBrushStyle::bsClear)
        painter.fillRect(QRect(x, y, metrics.horizontalAdvance(line), metrics.height()), ToQColor(canvas.Brush.Color));
    painter.setFont(font);
    painter.setPen(ToQColor(canvas.Font.Color));
    painter.drawText(QPoint(x, y + metrics.ascent()), line);
    painter.restore();
}
