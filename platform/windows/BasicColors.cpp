#include "platform/windows/BasicColors.h"

std::optional<int> BasicColorIndex(TColor color) {
    // Only the three bytes of the colour paint; whatever stands above them does not.
    const TColor painted = ColorToRGB(color) & 0x00FFFFFF;
    for (std::size_t i = 0; i < kBasicColors.size(); ++i) {
        if (kBasicColors[i].color == painted) return static_cast<int>(i);
    }
    return std::nullopt;
}
