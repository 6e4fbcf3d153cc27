#pragma once

#include <QtGlobal>

// The largest layout file the program reads. A layout is a few hundred bytes;
// anything past this is not one, and reading stops there rather than filling
// memory. Saving refuses a layout that would not fit, so whatever the program
// writes it reads back whole.
inline constexpr qint64 kLargestLayoutFile = 1 << 20;
