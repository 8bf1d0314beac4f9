#pragma once
// Platform-internal: the rows one line of text takes in a font, as the windows were laid
// out for.
#include <QByteArray>
#include <QFont>

struct FontLine {
    int ascent = 0;   // rows above the baseline
    int descent = 0;  // rows below it
    // The pixels a bold drawn from a regular face grows by, upwards and to the right of its
    // advance; 0 for a face drawn as it is.
    int emboldening = 0;
    int Height() const { return ascent + descent; }
};

// The font's full line: the rows its own tables give for its pixel size (the vertical
// device metrics, else its Windows ascent and descent; a bold drawn from a regular face
// reaches a row or so higher), never fewer than the toolkit's metrics. The toolkit takes the ascent of a font with bitmap strikes from the strike,
// which is shorter than the outlines it draws: accents over capitals stand above it.
FontLine FullLineOf(const QFont& font);

// A 16-bit field of one of a font file's tables (QRawFont::fontTable), which store their
// numbers big-endian.
unsigned FontTableU16(const QByteArray& table, qsizetype at);
