#pragma once
// Platform-internal: text extents in a font, as every canvas reports them.
#include <string>
#include <vector>

#include "platform/graphics/Graphics.h"

int TextWidthIn(const TFont& font, const std::wstring& text);
// The cell height: ascent plus descent.
int TextHeightIn(const TFont& font, const std::wstring& text);
// The advance of each UTF-16 unit of the text, adding up to its width; the first unit of
// a surrogate pair carries the character's advance, the second 0.
std::vector<int> UnitAdvancesIn(const TFont& font, const std::u16string& text);
