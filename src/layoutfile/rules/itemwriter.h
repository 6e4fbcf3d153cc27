#pragma once

#include <QString>
#include <cstdint>

// The items of a layout file line, as the program writes them. A line is its
// items joined by commas, with no blanks, and ends with CR LF.

// A double quote, the text, a double quote. A double quote inside the text
// would end the item early, so it is written as the full-width quotation
// mark ＂ (U+FF02, CP932 0xFA57), which keeps the line readable.
QString textItem(const QString& text);

// Plain decimal: "-" for negatives, "." as the decimal mark whatever the
// locale, no "+", no blanks, no exponent, and no decimal part for whole
// numbers. A fraction gets the fewest digits that read back as exactly the
// same double. Minus zero is written as 0, and a value that is not finite
// (which no field can hold) as 0 too, so the line stays readable.
QString numberItem(double value);

// #TRUE# or #FALSE#.
QString booleanItem(bool value);

// A colour value as a signed 32-bit whole number (system colours, with the
// top bit set, are negative).
QString colourItem(std::uint32_t value);
