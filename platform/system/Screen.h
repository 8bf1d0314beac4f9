#pragma once
// The primary screen as the toolkit reports it.
#include <optional>

struct ScreenSize {
    int widthPx = 0;
    int heightPx = 0;
    int widthMm = 0;  // 0 when the toolkit does not know
    int heightMm = 0;
};

ScreenSize PrimaryScreenSize();

// Tests stand in a screen of their own; nullopt gives the toolkit's back.
void SetScreenSizeForTests(std::optional<ScreenSize> size);
