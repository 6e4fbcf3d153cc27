/*
 * Writes doubles as text, either switching to an exponent for extreme sizes or always in fixed
 * notation.
 */
#include "layout/rules/decimaltext.h"

#include <QLocale>
#include <charconv>
#include <cmath>

QString decimalText(double value) {
    const double size = std::fabs(value);
    // NaN and infinity fail both tests, so they take the exponent branch.
    const bool plain = size == 0 || (size >= 1e-5 && size < 1e15);
    return QString::number(value, plain ? 'f' : 'G', QLocale::FloatingPointShortest);
}

QString plainDecimalText(double value) {
    // The zero test also catches -0.0, which to_chars would write as "-0".
    if (!std::isfinite(value) || value == 0) return QStringLiteral("0");
    // The longest fixed-notation double is the smallest subnormal: "-0.", 323
    // zeros and a 5.
    char buffer[400];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (error != std::errc()) return QStringLiteral("0");
    return QString::fromLatin1(buffer, end - buffer);
}
