/*
 * Formats single values as items, without the commas or line ends around them.
 */
#include "layoutfile/rules/itemwriter.h"

#include "layout/rules/decimaltext.h"

QString textItem(const QString& text) {
    QString item = text;
    // Done before the outer quotes are added, since those must stay plain.
    item.replace(QLatin1Char('"'), QChar(0xFF02));
    return QLatin1Char('"') + item + QLatin1Char('"');
}

QString numberItem(double value) {
    return plainDecimalText(value);
}

QString booleanItem(bool value) {
    return value ? QStringLiteral("#TRUE#") : QStringLiteral("#FALSE#");
}

// For example, 0x80000005 is written as -2147483643.
QString colourItem(std::uint32_t value) {
    return QString::number(static_cast<std::int32_t>(value));
}
