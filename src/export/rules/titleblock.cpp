/*
 * Turns the room, the objects and the scale into the translated strings of the title block,
 * without measuring or drawing anything. titleBlockText fills the whole structure, using scaleText
 * and sizeLabel, which also stand alone for other labels.
 */
#include "export/rules/titleblock.h"

#include <QCoreApplication>
#include <cmath>

#include "layout/rules/decimaltext.h"

namespace {

// The literals are marked with QT_TRANSLATE_NOOP where they are written, because the translation
// tools cannot extract a string from this variable; the context there must stay "Export" to match.
QString exportText(const char* source) {
    return QCoreApplication::translate("Export", source);
}

}  // namespace

QString scaleText(double scale) {
    if (scale >= 1) return exportText(QT_TRANSLATE_NOOP("Export", "Scale 1 : 1 (true size)"));
    // The standard scales are short decimals; rounding keeps 1 / 0.4 at 2.5.
    const double denominator = std::round(1e6 / scale) / 1e6;
    return exportText(QT_TRANSLATE_NOOP("Export", "Scale 1 : %1")).arg(decimalText(denominator));
}

QString sizeLabel(const QString& width, const QString& depth) {
    return width + QStringLiteral(" × ") + depth;
}

QString scaleBarLabel(double length) {
    return exportText(QT_TRANSLATE_NOOP("Export", "%1 twips")).arg(decimalText(length));
}

TitleBlockText titleBlockText(const QString& roomName, const QString& roomWidth,
                              const QString& roomDepth, double roomLeft, double roomTop,
                              const std::vector<TitleBlockObject>& objects, const QDate& date,
                              double scale) {
    TitleBlockText text;
    text.roomName = roomName;
    text.roomSize = exportText(QT_TRANSLATE_NOOP("Export", "Width × depth: %1 twips"))
                        .arg(sizeLabel(roomWidth, roomDepth));
    text.date = exportText(QT_TRANSLATE_NOOP("Export", "Date: %1")).arg(date.toString(Qt::ISODate));
    text.scale = scaleText(scale);
    text.units = exportText(QT_TRANSLATE_NOOP(
        "Export", "Twips (1440 to the inch); left and top from the room's corner"));
    // The header and the rows share one column order: name, width, depth, left, top. Change both
    // together.
    text.header = {exportText(QT_TRANSLATE_NOOP("Export", "Object")),
                   exportText(QT_TRANSLATE_NOOP("Export", "Width")),
                   exportText(QT_TRANSLATE_NOOP("Export", "Depth")),
                   exportText(QT_TRANSLATE_NOOP("Export", "Left")),
                   exportText(QT_TRANSLATE_NOOP("Export", "Top"))};
    for (const TitleBlockObject& object : objects) {
        // An object at 1200 in a room whose left is 200 gets 1000; one that starts left of or
        // above the room's corner gets a negative number.
        text.rows.push_back({object.name, object.width, object.depth,
                             decimalText(object.left - roomLeft),
                             decimalText(object.top - roomTop)});
    }
    return text;
}
