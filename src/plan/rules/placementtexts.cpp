/*
 * Builds the translated texts that describe where objects stand in the room: a tool tip, a window
 * title, column headings and warnings. Each wording passes through one lookup helper at every
 * call, so nothing is cached and the translation installed at that moment applies.
 */
#include "plan/rules/placementtexts.h"

#include <QCoreApplication>

namespace {

// The context has to match the one in the QT_TRANSLATE_NOOP marks, which let the translation tools
// find the literals; with another context the lookup would miss and give back the English source.
QString text(const char* source) {
    return QCoreApplication::translate("Placement", source);
}

}  // namespace

QString placementToolTip(const QString& objectTitle, const QString& left, const QString& top,
                         const QString& width, const QString& depth, const QString& toLeft,
                         const QString& toRight, const QString& toTop, const QString& toBottom) {
    const QString where =
        text(QT_TRANSLATE_NOOP("Placement", "left %1, top %2, width %3, depth %4"))
            .arg(left, top, width, depth);
    const QString walls =
        text(QT_TRANSLATE_NOOP("Placement", "to the walls: left %1, right %2, top %3, bottom %4"))
            .arg(toLeft, toRight, toTop, toBottom);
    // The title is joined on rather than filled in, so a "%1" typed in it stays as it is.
    return objectTitle + QLatin1Char('\n') + where + QLatin1Char('\n') + walls;
}

QString roomWindowTitle(const QString& roomName) {
    return text(QT_TRANSLATE_NOOP("Placement", "Kovelta: objects in “%1”")).arg(roomName);
}

QStringList roomWindowHeadings() {
    return {text(QT_TRANSLATE_NOOP("Placement", "Object")),
            text(QT_TRANSLATE_NOOP("Placement", "Name")),
            text(QT_TRANSLATE_NOOP("Placement", "Left")),
            text(QT_TRANSLATE_NOOP("Placement", "Top")),
            text(QT_TRANSLATE_NOOP("Placement", "Width")),
            text(QT_TRANSLATE_NOOP("Placement", "Depth")),
            text(QT_TRANSLATE_NOOP("Placement", "To left wall")),
            text(QT_TRANSLATE_NOOP("Placement", "To right wall")),
            text(QT_TRANSLATE_NOOP("Placement", "To top wall")),
            text(QT_TRANSLATE_NOOP("Placement", "To bottom wall")),
            text(QT_TRANSLATE_NOOP("Placement", "Warnings"))};
}

QString outsideWarning() {
    return text(QT_TRANSLATE_NOOP("Placement", "outside the room"));
}

QString overlapWarning(const QStringList& otherTitles) {
    // The separator is translatable too, as languages differ in how they list things. Titles "A"
    // and "B" give "overlaps A, B"; an empty list would leave nothing after the word.
    return text(QT_TRANSLATE_NOOP("Placement", "overlaps %1"))
        .arg(otherTitles.join(text(QT_TRANSLATE_NOOP("Placement", ", "))));
}

QString hiddenNote() {
    return text(QT_TRANSLATE_NOOP("Placement", "hidden"));
}
