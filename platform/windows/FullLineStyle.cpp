#include "platform/windows/FullLineStyle.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QtMath>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTextLayout>

#include <algorithm>
#include <vector>

#include "platform/graphics/FontLine.h"
#include "platform/windows/SelectableLabelText.h"

namespace {

// Takes the access-key marks out of a caption as the toolkit's own text drawing does: "&&"
// stands for "&", a single "&" marks the character after it, which is underlined unless
// the flags hide the marks.
QString WithoutAccessMarks(const QString& text, int flags, QList<QTextLayout::FormatRange>& underlines) {
    if ((flags & (Qt::TextShowMnemonic | Qt::TextHideMnemonic)) == 0) return text;
    const bool underline = (flags & Qt::TextHideMnemonic) == 0;
    QString shown;
    shown.reserve(text.size());
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (text[at] == u'&') {
            if (++at == text.size()) break;
            if (text[at] != u'&' && underline) {
                QTextCharFormat format;
                format.setFontUnderline(true);
                underlines.append({static_cast<int>(shown.size()), 1, format});
            }
        }
        shown.append(text[at]);
    }
    return shown;
}

Qt::LayoutDirection TextDirection(const QPainter& painter, int flags) {
    if (flags & Qt::TextForceLeftToRight) return Qt::LeftToRight;
    if (flags & Qt::TextForceRightToLeft) return Qt::RightToLeft;
    return painter.layoutDirection();
}

// Draws the text in the rectangle: each line on the font's full line, the baseline at the
// line's top plus the full ascent, the lines one full line apart. The glyphs are not
// clipped to the rectangle; the widget's own bounds cut what falls outside it.
void DrawOnFullLines(QPainter& painter, const QRect& rect, int flags, const QString& text) {
    const QFont font = painter.font();
    const FontLine full = FullLineOf(font);
    const Qt::LayoutDirection direction = TextDirection(painter, flags);
    const Qt::Alignment alignment = QStyle::visualAlignment(direction, Qt::Alignment(flags));
    const bool wrap = (flags & Qt::TextWordWrap) != 0;

    QList<QTextLayout::FormatRange> underlines;
    QString shown = WithoutAccessMarks(text, flags, underlines);
    shown.replace(u'\n', (flags & Qt::TextSingleLine) ? QChar(u' ') : QChar(QChar::LineSeparator));

    QTextLayout layout(shown, font, painter.device());
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setTextDirection(direction);
    option.setWrapMode(wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::ManualWrap);
    layout.setTextOption(option);
    layout.setFormats(underlines);
    constexpr qreal kUnbounded = 0x01000000;
    std::vector<QTextLine> lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(wrap ? rect.width() : kUnbounded);
        lines.push_back(line);
    }
    layout.endLayout();

    const int block = static_cast<int>(lines.size()) * full.Height();
    int top = rect.top();
    if (alignment & Qt::AlignBottom) top = rect.bottom() + 1 - block;
    else if (alignment & Qt::AlignVCenter) top = rect.top() + (rect.height() - block) / 2;
    for (QTextLine& line : lines) {
        // A wrapped line drops the blank it broke at; a line of its own keeps its blanks.
        // Whole pixels, as the system places text: the glyphs come out as the font draws them.
        const int width = qCeil(wrap ? line.naturalTextWidth() : line.horizontalAdvance());
        int left = rect.left();
        if (alignment & Qt::AlignRight) left = rect.right() + 1 - width;
        else if (alignment & Qt::AlignHCenter) left = rect.left() + (rect.width() - width) / 2;
        line.setPosition(QPointF(left, top + full.ascent - line.ascent()));
        top += full.Height();
    }
    layout.draw(&painter, QPointF());
}

class FullLineStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    using QProxyStyle::polish;

    // A label with selectable text (a message box's) draws it without this style.
    void polish(QWidget* widget) override {
        QProxyStyle::polish(widget);
        if (auto* label = qobject_cast<QLabel*>(widget)) KeepSelectableTextOnFullLines(*label);
    }

    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled,
                      const QString& text, QPalette::ColorRole textRole) const override {
        if (text.isEmpty()) return;
        // What the toolkit's own drawing would do for a disabled text in a style that etches it.
        if (!enabled && styleHint(SH_EtchDisabledText)) {
            painter->save();
            painter->setPen(palette.light().color());
            DrawOnFullLines(*painter, rect.translated(1, 1), flags, text);
            painter->restore();
        }
        painter->save();
        if (textRole != QPalette::NoRole) painter->setPen(QPen(palette.brush(textRole), painter->pen().widthF()));
        DrawOnFullLines(*painter, rect, flags, text);
        painter->restore();
    }
};

}  // namespace

QStyle* NewFullLineStyle() {
    // The toolkit's style for this desktop (under ours, once the application has ours).
    const QStyle* current = QApplication::style();
    if (const auto* ours = dynamic_cast<const FullLineStyle*>(current)) current = ours->baseStyle();
    return new FullLineStyle(QStyleFactory::create(current->name()));
}

QSize FullLineTextSize(const QFont& font, const QString& text) {
    const QFontMetrics metrics(font);
    const QStringList lines = text.split(u'\n');
    int width = 0;
    for (const QString& line : lines) width = std::max(width, metrics.horizontalAdvance(line));
    const FontLine full = FullLineOf(font);
    return {width + full.emboldening, static_cast<int>(lines.size()) * full.Height()};
}
