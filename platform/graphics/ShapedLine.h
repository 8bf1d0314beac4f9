#pragma once
// Platform-internal: one line of text laid out by the toolkit in one font, so that the
// canvases measure it, draw it and record its advances from a single shaping.
#include <QFont>
#include <QPainter>
#include <QString>
#include <QTextLayout>
#include <QTextLine>

#include <vector>

#include "platform/graphics/Graphics.h"

class ShapedLine {
public:
    ShapedLine(const QFont& font, const QString& text);
    ShapedLine(const ShapedLine&) = delete;
    ShapedLine& operator=(const ShapedLine&) = delete;

    bool Holds(const QFont& font, const QString& text) const { return text == text_ && font == font_; }
    const QFont& Font() const { return font_; }
    int Width() const { return width_; }  // as the font's metrics measure the text
    int Height() const { return height_; }  // the cell: ascent plus descent
    int Ascent() const { return ascent_; }
    // The advance of each UTF-16 unit: the step between the rounded places of the cursor
    // before and after it, so that kerning stays inside the sum and the advances add up to
    // the line's width. The first unit of a surrogate pair carries the character's advance,
    // the second 0.
    const std::vector<int>& UnitAdvances();
    // Draws the text with the left end of its baseline at the point, in the painter's pen,
    // exactly as the painter's own text drawing would.
    void Draw(QPainter& painter, QPoint baseline) const;

private:
    bool DrawnAlikeBy(const QPainter& painter) const;

    const QFont font_;
    const QString text_;
    // The direction the toolkit would find in the text by itself, given to the layout up
    // front: found afresh, it costs a scan of the whole text at every cursor place.
    const bool rightToLeft_;
    QTextLayout layout_;
    QTextLine line_;
    bool whole_ = false;  // no mandatory break ended the line before the text's end
    int width_ = 0;
    int height_ = 0;
    int ascent_ = 0;
    bool advancesKnown_ = false;
    std::vector<int> advances_;
};

// The text laid out in the font. The line shaped last is kept until the next one is asked
// for, so that measuring, drawing and recording the same line in the same font shape it once.
ShapedLine& ShapedLineIn(const TFont& font, const QString& text);
