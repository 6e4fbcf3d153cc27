#include "plan/rules/snap.h"

#include <cmath>

double snapRemainder(double v, double g) {
    // nearbyint rounds halves to even in the default rounding mode.
    const double wholeG = std::nearbyint(g);
    if (wholeG == 0 || !std::isfinite(v) || !std::isfinite(wholeG)) return 0;
    return std::fmod(std::nearbyint(v), wholeG);
}

double SnapDown(double v, double g) {
    const double remainder = snapRemainder(v, g);
    return remainder != 0 ? v - remainder : v;
}
