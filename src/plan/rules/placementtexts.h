#pragma once

#include <QString>
#include <QStringList>

// The texts that tell where objects lie, in the user's language: the
// tooltip over an object and the room window's headings and warnings.
// Numbers come in as the texts to show (twips).

// "Object 3 “Desk”", a line with its corner and size, and a line with the
// clear space to each wall.
QString placementToolTip(const QString& objectTitle, const QString& left, const QString& top,
                         const QString& width, const QString& depth, const QString& toLeft,
                         const QString& toRight, const QString& toTop, const QString& toBottom);

// The room window's title, its column headings and its warnings.
QString roomWindowTitle(const QString& roomName);
QStringList roomWindowHeadings();
QString outsideWarning();
QString overlapWarning(const QStringList& otherTitles);
QString hiddenNote();
