#pragma once
// Platform-internal: colours as the toolkit takes them, and what the canvases that paint
// through the toolkit share.
#include <QColor>
#include <QPainter>
#include <QPalette>
#include <QWidget>
#include <string>

#include "platform/graphics/Graphics.h"

QColor ToQColor(TColor color);
TColor FromQColor(const QColor& color);
// The widget paints its background (or the role given) in the colour.
void FillBackground(QWidget* widget, QPalette::ColorRole role, TColor color);

// The text with its top-left corner at (x, y) in the canvas's font and font colour; the
// character cells (the toolkit's ascent plus descent) are painted in the brush colour first
// unless the brush is clear. The symbol's pictures are drawn so.
void PaintText(QPainter& painter, const TCanvas& canvas, int x, int y, const std::wstring& text);
// The same on the font's full line (FontLine.h): the baseline at y plus the full ascent and
// cells a full line high, as the windows' own texts stand.
void PaintTextOnFullLine(QPainter& painter, const TCanvas& canvas, int x, int y, const std::wstring& text);
