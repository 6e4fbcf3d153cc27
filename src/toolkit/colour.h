#pragma once

#include <QColor>
#include <cstdint>

class QPalette;

// A colour value as the program stores it: 0x00BBGGRR, red in the low byte.
// A value with the top bit set names a system colour by its index in the low
// byte (0x8000000F is the button face).
using ColourValue = std::uint32_t;

inline constexpr ColourValue kButtonFaceColour = 0x8000000F;
inline constexpr ColourValue kButtonTextColour = 0x80000012;
inline constexpr ColourValue kWhiteColour = 0x00FFFFFF;

// The colour to paint for a value; system colours come from the application
// palette.
QColor toQColor(ColourValue value);
// The same, with system colours from `palette`.
QColor toQColor(ColourValue value, const QPalette& palette);
