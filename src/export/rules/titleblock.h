#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

// The texts of an exported plan's title block, in the user's language. Sizes
// are the texts of the data panel, in twips; positions are counted from the
// room's top-left corner.

struct TitleBlockObject {
    QString name;
    QString width, depth;      // as the data panel holds them
    double left = 0, top = 0;  // the object's corner in the window's twips
};

struct TitleBlockRow {
    QString name, width, depth, left, top;
};

struct TitleBlockText {
    QString roomName;
    QString roomSize;  // "Width × depth: 3000 × 2000 twips"
    QString date;
    QString scale;
    QString units;  // what the lengths are and where positions count from
    QStringList header;
    std::vector<TitleBlockRow> rows;
};

// The title block of the room `roomName`, `roomWidth` × `roomDepth` (the data
// panel's texts) with its corner at (`roomLeft`, `roomTop`), for the objects
// shown, exported on `date` at `scale`.
TitleBlockText titleBlockText(const QString& roomName, const QString& roomWidth,
                              const QString& roomDepth, double roomLeft, double roomTop,
                              const std::vector<TitleBlockObject>& objects, const QDate& date,
                              double scale);

// "Scale 1 : 1 (true size)", "Scale 1 : 2.5".
QString scaleText(double scale);
// The size an object carries on the plan: "615 × 375".
QString sizeLabel(const QString& width, const QString& depth);
// The scale bar's label: "1000 twips".
QString scaleBarLabel(double length);
