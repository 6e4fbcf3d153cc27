#pragma once

#include <cstdint>

// A colour value as the program stores it: 0x00BBGGRR, red in the low byte.
// A value with the top bit set names a system colour by its index in the low
// byte (0x8000000F is the button face).
using ColourValue = std::uint32_t;

inline constexpr ColourValue kSystemColourBit = 0x80000000u;
inline constexpr ColourValue kWindowColour = 0x80000005;
inline constexpr ColourValue kButtonFaceColour = 0x8000000F;
inline constexpr ColourValue kButtonTextColour = 0x80000012;
inline constexpr ColourValue kWhiteColour = 0x00FFFFFF;

inline constexpr bool isSystemColour(ColourValue value) {
    return (value & kSystemColourBit) != 0;
}
