#pragma once

#include <QFont>
#include <QPointF>
#include <QSizeF>

#include "export/rules/titleblock.h"

class QPainter;

// The title block beside or below an exported plan: the room's name, its
// size, the date, the scale with a scale bar, and a table of the objects
// shown (name, width, depth, left and top from the room's corner), framed.
// Lengths are twips on the sheet; it is never scaled with the plan.
class TitleBlockDrawing {
public:
    // `font` gives the family; the sizes are the block's own.
    TitleBlockDrawing(TitleBlockText text, double planScale, const QFont& font);

    QSizeF size() const;
    void paint(QPainter& painter, QPointF topLeft) const;

private:
    // The widths of the table's five columns.
    std::vector<double> columnWidths() const;
    double tableWidth() const;
    double textLinesWidth() const;

    TitleBlockText text_;
    double planScale_;
    QFont titleFont_, textFont_, headerFont_;
};
