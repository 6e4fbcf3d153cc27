#pragma once

#include <array>

#include "layout/rules/colourvalue.h"
#include "layout/rules/defaults.h"

// The objects' starting colours, in index order.
inline constexpr std::array<ColourValue, kObjectCount> InitialPalette = {
    0xC0E0FF, 0x80C0FF, 0x0080FF, 0x0040C0, 0x004080, 0x404080,
    0xC0FFFF, 0x80FFFF, 0x00FFFF, 0x00C0C0, 0x008080, 0x004040,
};
