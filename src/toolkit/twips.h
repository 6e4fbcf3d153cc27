#pragma once

#include <QPoint>
#include <QPointF>

// Every coordinate and size the program handles is in twips (1/1440 inch).
// One device-independent pixel is 15 twips; Qt scales pixels for high-DPI
// screens by itself.
inline constexpr double kTwipsPerPixel = 15.0;

// Whole pixels for a twips value, clamped to what a widget geometry can hold,
// so that any finite or non-finite number converts without overflow.
int twipsToPixels(double twips);

inline double pixelsToTwips(double pixels) {
    return pixels * kTwipsPerPixel;
}
inline QPointF pixelsToTwips(QPointF p) {
    return p * kTwipsPerPixel;
}
