#include "platform/graphics/Graphics.h"

#include <QFont>

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace {

// Points and pixels are converted at the design resolution, whatever the screen says,
// so that a font keeps the size the windows were laid out with.
constexpr int kPixelsPerInch = 96;
constexpr int kPointsPerInch = 72;

// a * b / c rounded half away from zero, as the system's MulDiv does; saturates
// instead of overflowing.
int MulDiv(int a, int b, int c) {
    long long numerator = static_cast<long long>(a) * b;
    long long denominator = c;
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    const long long half = denominator / 2;
    const long long rounded = numerator >= 0 ? (numerator + half) / denominator : (numerator - half) / denominator;
    return static_cast<int>(std::clamp<long long>(rounded, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
}

}  // namespace

int TFont::Size() const { return -MulDiv(Height, kPointsPerInch, kPixelsPerInch); }

void TFont::SetSize(int points) { Height = -MulDiv(points, kPixelsPerInch, kPointsPerInch); }

QFont ToQFont(const TFont& font) {
    QFont result(QString::fromStdWString(font.Name));
    // Height 0 asks for the default size.
    if (font.Height != 0) result.setPixelSize(std::abs(font.Height));
    result.setBold((font.Style & fsBold) != 0);
    result.setItalic((font.Style & fsItalic) != 0);
    result.setUnderline((font.Style & fsUnderline) != 0);
    result.setStrikeOut((font.Style & fsStrikeOut) != 0);
    if (font.Quality == TFontQuality::fqNonAntialiased || font.Quality == TFontQuality::fqProof)
        result.setStyleStrategy(QFont::NoAntialias);
    return result;
}
