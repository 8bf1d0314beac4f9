#pragma once
// The sixteen basic colours the font dialog offers, with the names it shows them by.
#include <array>
#include <optional>

#include "platform/graphics/Graphics.h"

struct BasicColor {
    TColor color;
    const wchar_t* name;
};

// In the order the dialog lists them.
inline constexpr std::array<BasicColor, 16> kBasicColors{{
    {0x000000, L"Negro"},
    {0x000080, L"Granate"},
    {0x008000, L"Verde"},
    {0x008080, L"Verde oliva"},
    {0x800000, L"Azul marino"},
    {0x800080, L"Púrpura"},
    {0x808000, L"Verde azulado"},
    {0x808080, L"Gris"},
    {0xC0C0C0, L"Plata"},
    {0x0000FF, L"Rojo"},
    {0x00FF00, L"Lima"},
    {0x00FFFF, L"Amarillo"},
    {0xFF0000, L"Azul"},
    {0xFF00FF, L"Fucsia"},
    {0xFFFF00, L"Aguamarina"},
    {0xFFFFFF, L"Blanco"},
}};

// The place in the list of the basic colour that paints as the colour does (a palette
// entry such as clWindowText counts as the colour it stands for); none when no basic
// colour does.
std::optional<int> BasicColorIndex(TColor color);
