#include "layout/rules/scaling.h"

#include <cmath>

#include "layout/rules/numbers.h"

std::optional<QString> scaledSizeText(const QString& sizeText, double factor) {
    const double whole = std::floor(factor * lenientNumber(sizeText));
    if (!std::isfinite(whole)) return std::nullopt;
    // Adding 0 turns a negative zero into plain 0, so it is never written "-0".
    return QString::number(whole + 0.0, 'f', 0);
}
