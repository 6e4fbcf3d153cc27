/*
 * Chooses the more readable of two text colours: each colour is reduced to one luminance, and the
 * pair's luminances are compared as a ratio. Alpha plays no part.
 */
#include "toolkit/textcontrast.h"

#include <cmath>

namespace {

// An sRGB channel (0 to 1) as linear light.
double linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

}  // namespace

double relativeLuminance(const QColor& colour) {
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = relativeLuminance(a), lb = relativeLuminance(b);
    // The order of the colours doesn't matter. Black and white give 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor legibleTextColour(const QColor& background, const QColor& dark, const QColor& light) {
    return contrastRatio(background, dark) >= contrastRatio(background, light) ? dark : light;
}
