/*
 * Converts each text to the toolkit's string and hands it to ShapedLineIn, so a width, height and
 * advances asked for the same text in the same font share one shaping.
 */
#include "platform/graphics/TextMeasure.h"

#include "platform/graphics/ShapedLine.h"

int TextWidthIn(const TFont& font, const std::wstring& text) {
    return ShapedLineIn(font, QString::fromStdWString(text)).Width();
}

int TextHeightIn(const TFont& font, const std::wstring& text) {
    return ShapedLineIn(font, QString::fromStdWString(text)).Height();
}

std::vector<int> UnitAdvancesIn(const TFont& font, const std::u16string& text) {
    return ShapedLineIn(font, QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()))).UnitAdvances();
}
