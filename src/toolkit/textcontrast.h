#pragma once

#include <QColor>

// Contrast as the Web Content Accessibility Guidelines (WCAG 2) measure it,
// from 1:1 (the same colour) to 21:1 (black on white). Body text needs
// 4.5:1 (level AA).
double relativeLuminance(const QColor& colour);
double contrastRatio(const QColor& a, const QColor& b);

// Of `dark` and `light`, the text colour that stands out more on
// `background`. With black and white one of them reaches at least 4.58:1 on
// any colour.
QColor legibleTextColour(const QColor& background, const QColor& dark, const QColor& light);
