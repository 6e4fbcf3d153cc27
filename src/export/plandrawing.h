#pragma once

#include <QRectF>

class Form1;
class QPainter;

// The plan as the window draws it, for an export: the room's floor in the
// window's background colour, the background picture, the grid, the room
// outline (each when shown), and the objects shown, in their stacking
// order, each with its name and, where it fits, its size. Not the data
// panel, nor the window's background outside the room, nor a drag's
// outline or the focus.
class PlanDrawing {
public:
    explicit PlanDrawing(const Form1& form) : form_(form) {}

    // What the export shows of the plan, in the window's twips: the room and
    // the objects shown, with room for the outline's width.
    QRectF extent() const;
    // The room's floor, from its walls.
    QRectF room() const;
    // Paints the plan onto `painter`, whose units are the window's twips,
    // clipped to extent().
    void paint(QPainter& painter) const;

private:
    void paintFloor(QPainter& painter) const;
    void paintPicture(QPainter& painter) const;
    void paintGrid(QPainter& painter) const;
    void paintOutline(QPainter& painter) const;
    void paintObject(QPainter& painter, int index) const;
    void paintLabel(QPainter& painter, int index) const;

    const Form1& form_;
};
