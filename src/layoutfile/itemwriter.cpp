/*
 * Turns single values into the items of a layout line: quoted text, plain decimals, truth marks
 * and signed colours, leaving commas and line ends to the caller.
 */
#include "layoutfile/itemwriter.h"

#include <charconv>
#include <cmath>

QString textItem(const QString& text) {
    QString item = text;
    // A plain quote inside would end the item early, so a full-width one replaces it.
    item.replace(QLatin1Char('"'), QChar(0xFF02));
    return QLatin1Char('"') + item + QLatin1Char('"');
}

QString numberItem(double value) {
    if (!std::isfinite(value) || value == 0) return QStringLiteral("0");
    // The longest fixed-notation double is the smallest subnormal: "-0.", 323
    // zeros and a 5.
    char buffer[400];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (error != std::errc()) return QStringLiteral("0");
    return QString::fromLatin1(buffer, end - buffer);
}

QString booleanItem(bool value) {
    return value ? QStringLiteral("#TRUE#") : QStringLiteral("#FALSE#");
}

QString colourItem(std::uint32_t value) {
    // Reading takes only signed 32-bit colours, so 0xFFFFFFFF is written as -1.
    return QString::number(static_cast<std::int32_t>(value));
}
