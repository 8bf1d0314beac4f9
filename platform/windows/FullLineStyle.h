#pragma once
// Platform-internal: the style through which the widgets draw their texts, each line on the
// font's full line (FontLine.h), so that accents over capitals and the last row of the
// descenders stay inside the boxes the windows were designed with.
#include <QSize>
#include <QString>

class QFont;
class QStyle;

// A new instance of the toolkit's own style that lays out the texts it draws in a box
// (labels, captions, the shown item of a list) line by line on the font's full line.
QStyle* NewFullLineStyle();

// The size a text takes in the font on full lines: its widest line (with what emboldening
// adds at its end) and one full line per line of text. A line break starts a new line.
QSize FullLineTextSize(const QFont& font, const QString& text);
