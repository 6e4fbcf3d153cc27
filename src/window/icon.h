#pragma once

#include <QIcon>

// The program's 32 x 32 icon: coloured blocks on a floor plan with a round
// blue figure over the middle.
QIcon programIcon();
