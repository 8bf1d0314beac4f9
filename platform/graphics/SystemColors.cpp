// The system colours a TColor may name, as the desktop paints those roles.
#include <QGuiApplication>
#include <QPalette>

#include <array>

#include "platform/graphics/Graphics.h"
#include "platform/graphics/PainterDrawing.h"

namespace {

// Where one system colour comes from: the toolkit's palette, or, for a role the palette
// does not have, the colour Windows gives it in its default scheme (0x00BBGGRR).
struct SystemColor {
    QPalette::ColorGroup group;
    QPalette::ColorRole role;  // NoRole: the fixed colour
    TColor fixed;
};

constexpr SystemColor Palette(QPalette::ColorRole role, QPalette::ColorGroup group = QPalette::Active) {
    return {group, role, clBlack};
}
constexpr SystemColor Fixed(TColor color) { return {QPalette::Active, QPalette::NoRole, color}; }

// By the system's colour index, clScrollBar (0) to clMenuBar (30). A form and a button
// share the button face, which is the toolkit's window colour; an edit's background is
// its base colour.
constexpr std::array<SystemColor, 31> kSystemColors{{
    Fixed(0xC8C8C8),                              // clScrollBar
    Fixed(0x000000),                              // clBackground, the desktop
    Fixed(0xD1B499),                              // clActiveCaption
    Fixed(0xDBCDBF),                              // clInactiveCaption
    Palette(QPalette::Window),                    // clMenu
    Palette(QPalette::Base),                      // clWindow
    Fixed(0x646464),                              // clWindowFrame
    Palette(QPalette::WindowText),                // clMenuText
    Palette(QPalette::Text),                      // clWindowText
    Fixed(0x000000),                              // clCaptionText
    Fixed(0xB4B4B4),                              // clActiveBorder
    Fixed(0xFCF7F4),                              // clInactiveBorder
    Fixed(0xABABAB),                              // clAppWorkSpace
    Palette(QPalette::Highlight),                 // clHighlight
    Palette(QPalette::HighlightedText),           // clHighlightText
    Palette(QPalette::Window),                    // clBtnFace
    Palette(QPalette::Dark),                      // clBtnShadow
    Palette(QPalette::Text, QPalette::Disabled),  // clGrayText
    Palette(QPalette::ButtonText),                // clBtnText
    Fixed(0x000000),                              // clInactiveCaptionText
    Palette(QPalette::Light),                     // clBtnHighlight
    Palette(QPalette::Shadow),                    // cl3DDkShadow
    Palette(QPalette::Midlight),                  // cl3DLight
    Palette(QPalette::ToolTipText),               // clInfoText
    Palette(QPalette::ToolTipBase),               // clInfoBk
    Fixed(0x000000),                              // no colour of its own
    Palette(QPalette::Link),                      // clHotLight
    Fixed(0xEAD1B9),                              // clGradientActiveCaption
    Fixed(0xF2E4D7),                              // clGradientInactiveCaption
    Palette(QPalette::Highlight),                 // clMenuHighlight
    Palette(QPalette::Window),                    // clMenuBar
}};

constexpr TColor kSystemColorFlag = 0xFF000000;

}  // namespace

TColor ColorToRGB(TColor color) {
    // Another top byte names no system colour: the colour stays as it is, and only its
    // three low bytes paint.
    if ((color & kSystemColorFlag) != kSystemColorFlag) return color;
    const TColor index = color & 0xFF;
    // The system answers black for an index it has no colour for.
    if (index >= kSystemColors.size()) return clBlack;
    const SystemColor& entry = kSystemColors[index];
    if (entry.role == QPalette::NoRole) return entry.fixed;
    return FromQColor(QGuiApplication::palette().color(entry.group, entry.role));
}
