/*
 * Chooses the notation by magnitude, sign aside; NaN fails both tests and takes the exponent
 * branch.
 */
#include "window/decimaltext.h"

#include <QLocale>
#include <cmath>

QString decimalText(double value) {
    const double size = std::fabs(value);
    const bool plain = size == 0 || (size >= 1e-5 && size < 1e15);
    return QString::number(value, plain ? 'f' : 'G', QLocale::FloatingPointShortest);
}
