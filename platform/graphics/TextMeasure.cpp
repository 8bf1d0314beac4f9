#include "platform/graphics/TextMeasure.h"

#include <QFontMetrics>
#include <QTextLayout>
#include <QTextLine>

#include <cmath>

int TextWidthIn(const TFont& font, const std::wstring& text) {
    return QFontMetrics(ToQFont(font)).horizontalAdvance(QString::fromStdWString(text));
}

int TextHeightIn(const TFont& font, const std::wstring&) { return QFontMetrics(ToQFont(font)).height(); }

std::vector<int> UnitAdvancesIn(const TFont& font, const std::u16string& text) {
    const QString line = QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
    // One shaping of the whole line; each unit's advance is the step between the rounded
    // places of the cursor before and after it, so kerning stays inside the sum and the
    // advances add up to the line's width.
    QTextLayout layout(line, ToQFont(font));
    layout.beginLayout();
    const QTextLine shaped = layout.createLine();
    layout.endLayout();
    std::vector<int> advances;
    advances.reserve(text.size());
    int previous = 0;
    for (qsizetype unit = 0; unit < line.size(); ++unit) {
        // A surrogate pair is measured whole on its first unit; its second unit adds nothing.
        const qsizetype end = line.at(unit).isHighSurrogate() && unit + 1 < line.size() ? unit + 2 : unit + 1;
        const int place = static_cast<int>(std::lround(shaped.cursorToX(static_cast<int>(end))));
        advances.push_back(place - previous);
        previous = place;
    }
    return advances;
}
