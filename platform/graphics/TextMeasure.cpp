#include "platform/graphics/TextMeasure.h"

#include <QFontMetrics>

int TextWidthIn(const TFont& font, const std::wstring& text) {
    return QFontMetrics(ToQFont(font)).horizontalAdvance(QString::fromStdWString(text));
}

int TextHeightIn(const TFont& font, const std::wstring&) { return QFontMetrics(ToQFont(font)).height(); }

std::vector<int> UnitAdvancesIn(const TFont& font, const std::u16string& text) {
    const QFontMetrics metrics(ToQFont(font));
    const QString line = QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
    // Measuring growing prefixes keeps kerning inside the sum.
    std::vector<int> advances;
    advances.reserve(text.size());
    int previous = 0;
    for (qsizetype unit = 0; unit < line.size(); ++unit) {
        // A surrogate pair is measured whole on its first unit; its second unit adds nothing.
        const qsizetype end = line.at(unit).isHighSurrogate() && unit + 1 < line.size() ? unit + 2 : unit + 1;
        const int width = metrics.horizontalAdvance(line, static_cast<int>(end));
        advances.push_back(width - previous);
        previous = width;
    }
    return advances;
}
