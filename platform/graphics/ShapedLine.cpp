#include "platform/graphics/ShapedLine.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QTextOption>

#include <cmath>
#include <memory>

namespace {

// The font's metrics measure a text only up to this character, the toolkit's separator of
// a text's length variants.
constexpr char16_t kVariantSeparator = 0x9C;

std::unique_ptr<ShapedLine>& LastLine() {
    static std::unique_ptr<ShapedLine> line;
    return line;
}

void ForgetLastLine() { LastLine().reset(); }

}  // namespace

ShapedLine::ShapedLine(const QFont& font, const QString& text)
    : font_(font), text_(text), rightToLeft_(text.isRightToLeft()), layout_(text, font) {
    QTextOption option = layout_.textOption();
    option.setTextDirection(rightToLeft_ ? Qt::RightToLeft : Qt::LeftToRight);
    layout_.setTextOption(option);
    layout_.beginLayout();
    line_ = layout_.createLine();
    layout_.endLayout();
    whole_ = line_.textStart() + line_.textLength() >= text_.size();

    const QFontMetrics metrics(font_);
    height_ = metrics.height();
    ascent_ = metrics.ascent();
    width_ = whole_ && !text_.contains(QChar(kVariantSeparator)) ? qRound(line_.horizontalAdvance())
                                                                  : metrics.horizontalAdvance(text_);
}

const std::vector<int>& ShapedLine::UnitAdvances() {
    if (advancesKnown_) return advances_;
    advances_.reserve(static_cast<std::size_t>(text_.size()));
    int previous = 0;
    for (qsizetype unit = 0; unit < text_.size(); ++unit) {
        // A surrogate pair is measured whole on its first unit; its second unit adds nothing.
        const qsizetype end = text_.at(unit).isHighSurrogate() && unit + 1 < text_.size() ? unit + 2 : unit + 1;
        const int place = static_cast<int>(std::lround(line_.cursorToX(static_cast<int>(end))));
        advances_.push_back(place - previous);
        previous = place;
    }
    advancesKnown_ = true;
    return advances_;
}

// The painter lays a text out by itself in the font it resolved against its device, in
// its own direction, on one line; the glyphs here are the same only when all of that
// agrees. Underline and strike-out are left to the painter: it draws them run by run,
// where the line would join the runs' strokes into one.
bool ShapedLine::DrawnAlikeBy(const QPainter& painter) const {
    if (!whole_ || font_.underline() || font_.strikeOut() || font_.overline() || painter.font() != font_)
        return false;
    const Qt::LayoutDirection direction = painter.layoutDirection();
    return direction == Qt::LayoutDirectionAuto || (direction == Qt::RightToLeft) == rightToLeft_;
}

void ShapedLine::Draw(QPainter& painter, QPoint baseline) const {
    if (!DrawnAlikeBy(painter)) {
        painter.drawText(baseline, text_);
        return;
    }
    // The line's ascent may exceed the font's where a fallback font joins in.
    line_.draw(&painter, QPointF(baseline.x(), baseline.y() - line_.ascent()));
}

ShapedLine& ShapedLineIn(const TFont& font, const QString& text) {
    std::unique_ptr<ShapedLine>& last = LastLine();
    const QFont toolkitFont = ToQFont(font);
    if (last && last->Holds(toolkitFont, text)) return *last;
    // The layout holds the toolkit's font engines, so it must go before the application.
    if (!last) qAddPostRoutine(ForgetLastLine);
    last = std::make_unique<ShapedLine>(toolkitFont, text);
    return *last;
}
