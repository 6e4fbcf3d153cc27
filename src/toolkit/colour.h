#pragma once

#include <QColor>

#include "layout/rules/colourvalue.h"

class QPalette;

// The colour to paint for a value; system colours come from the application
// palette.
QColor toQColor(ColourValue value);
// The same, with system colours from `palette`.
QColor toQColor(ColourValue value, const QPalette& palette);
