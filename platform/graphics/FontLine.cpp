#include "platform/graphics/FontLine.h"

#include <QByteArray>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHash>
#include <QRawFont>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

unsigned FontTableU16(const QByteArray& table, qsizetype at) {
    return static_cast<unsigned char>(table.at(at)) << 8 | static_cast<unsigned char>(table.at(at + 1));
}

namespace {

unsigned ReadU8(const QByteArray& table, qsizetype at) { return static_cast<unsigned char>(table.at(at)); }

int ReadS16(const QByteArray& table, qsizetype at) { return static_cast<std::int16_t>(FontTableU16(table, at)); }

// The record of the vertical device metrics table for the pixel size, in the group of the
// square aspect ratio: the rows the font's hinted glyphs reach at that size.
std::optional<FontLine> DeviceMetricsLine(const QByteArray& table, int pixels) {
    constexpr qsizetype kHeader = 6;
    constexpr qsizetype kRatioSize = 4;
    constexpr qsizetype kGroupHeader = 4;
    constexpr qsizetype kRecordSize = 6;
    if (table.size() < kHeader) return std::nullopt;
    const qsizetype ratios = FontTableU16(table, 4);
    const qsizetype offsets = kHeader + ratios * kRatioSize;
    if (table.size() < offsets + ratios * 2) return std::nullopt;
    for (qsizetype ratio = 0; ratio < ratios; ++ratio) {
        const qsizetype at = kHeader + ratio * kRatioSize;
        const unsigned x = ReadU8(table, at + 1);
        const unsigned yStart = ReadU8(table, at + 2);
        const unsigned yEnd = ReadU8(table, at + 3);
        // A ratio of 0:0 stands for every aspect; otherwise 1:1 must lie in its range.
        const bool square = (x == 0 && yStart == 0 && yEnd == 0) || (yStart <= x && x <= yEnd);
        if (!square) continue;
        const qsizetype group = FontTableU16(table, offsets + ratio * 2);
        if (table.size() < group + kGroupHeader) return std::nullopt;
        const qsizetype records = FontTableU16(table, group);
        if (table.size() < group + kGroupHeader + records * kRecordSize) return std::nullopt;
        for (qsizetype record = 0; record < records; ++record) {
            const qsizetype entry = group + kGroupHeader + record * kRecordSize;
            if (static_cast<int>(FontTableU16(table, entry)) != pixels) continue;
            return FontLine{ReadS16(table, entry + 2), -ReadS16(table, entry + 4)};
        }
        return std::nullopt;
    }
    return std::nullopt;
}

// The Windows ascent and descent of the font's OS/2 table, scaled to the pixel size.
std::optional<FontLine> WindowsMetricsLine(const QByteArray& table, int pixels, int unitsPerEm) {
    constexpr qsizetype kWinDescentEnd = 78;
    if (table.size() < kWinDescentEnd || unitsPerEm <= 0) return std::nullopt;
    const auto scaled = [&](unsigned units) {
        return static_cast<int>(std::ceil(static_cast<double>(units) * pixels / unitsPerEm));
    };
    return FontLine{scaled(FontTableU16(table, 74)), scaled(FontTableU16(table, 76))};
}

// A bold font drawn from a regular face is emboldened by the toolkit: its outlines grow by
// about a 24th of the pixel size, upwards beyond the rows the face's tables give and to the
// right beyond the advance.
int Emboldening(const QFont& font, const QByteArray& os2, int pixels) {
    constexpr qsizetype kWeightClassEnd = 6;
    constexpr unsigned kSemiBold = 600;
    if (font.weight() < QFont::DemiBold || os2.size() < kWeightClassEnd || FontTableU16(os2, 4) >= kSemiBold) return 0;
    return static_cast<int>(std::ceil(pixels / 24.0));
}

FontLine MeasureFullLine(const QFont& font) {
    const QFontMetrics metrics(font);
    FontLine line{metrics.ascent(), metrics.descent()};
    const QRawFont raw = QRawFont::fromFont(font);
    if (!raw.isValid()) return line;
    const int pixels = QFontInfo(font).pixelSize();
    const QByteArray os2 = raw.fontTable("OS/2");
    std::optional<FontLine> tables = DeviceMetricsLine(raw.fontTable("VDMX"), pixels);
    if (!tables) tables = WindowsMetricsLine(os2, pixels, static_cast<int>(raw.unitsPerEm()));
    line.emboldening = Emboldening(font, os2, pixels);
    if (tables) {
        line.ascent = std::max(line.ascent, tables->ascent + line.emboldening);
        line.descent = std::max(line.descent, tables->descent);
    }
    return line;
}

}  // namespace

FontLine FullLineOf(const QFont& font) {
    // Read once per font: every label and list row asks while it paints.
    static QHash<QString, FontLine> known;
    const QString key = font.key();
    const auto found = known.constFind(key);
    if (found != known.constEnd()) return *found;
    const FontLine line = MeasureFullLine(font);
    known.insert(key, line);
    return line;
}
