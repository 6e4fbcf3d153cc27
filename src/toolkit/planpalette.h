#pragma once

#include <QPalette>

// The colours the plan is drawn in: the window's background, the panels with
// their sunken edges, the outline, the grid, the captions and the ellipses.
// The plan is a drawing meant to be printed, so it stays dark ink on a light
// ground whatever the desktop's theme: these are Qt's own light colours, the
// ones a desktop without a theme shows. Everything else (the data panel, the
// dialogs) follows the desktop.
const QPalette& planPalette();
