#include "toolkit/twips.h"

#include <cmath>

int twipsToPixels(double twips) {
    // QWidget geometry is limited to 2^24 - 1 pixels either way.
    constexpr double kLimit = 16777215.0;
    if (std::isnan(twips)) return 0;
    const double pixels = std::round(twips / kTwipsPerPixel);
    if (pixels > kLimit) return static_cast<int>(kLimit);
    if (pixels < -kLimit) return static_cast<int>(-kLimit);
    return static_cast<int>(pixels);
}
