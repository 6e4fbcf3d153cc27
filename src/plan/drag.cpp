#include <cmath>

#include "layout/rules/decimaltext.h"
#include "plan/rules/snap.h"
#include "window/accessiblenames.h"
#include "window/form1.h"

// The pointer's last position over a panel is the grab point of the next drag.
void Form1::Picture1_MouseMove(int Index, int, int, double X, double Y) {
    grabx = X;
    graby = Y;
    dragind = Index;
}

void Form1::Picture1_DragOver(int, Panel*, double, double, int) {
    // Ignored when the field cannot take the focus (the data panel is hidden).
    Text1[dragind]->takeFocus();
    changed = true;
}

// Moves the object's panel to (left, top), snapped down to the grid when Snap
// is on, and redraws it: every placement of an object ends here, and is one
// undo step whoever places it.
void Form1::placeObject(int Index, double left, double top) {
    LayoutStep step(*this);
    const QPointF at = snappedPlacement(left, top);
    Picture1[Index]->twips().move(at.x(), at.y());
    ObjRefresh(Index);
    // A move by less than a pixel leaves the widget where it was, unnoticed.
    describeObjectForScreenReaders(*this, Index);
}

QPointF Form1::snappedPlacement(double left, double top) const {
    if (!m_snap->checkMark()) return {left, top};
    return {SnapDown(left, gridrange), SnapDown(top, gridrange)};
}

// Window coordinates are outer ones while the grab point is inside the
// border, hence the border's width: a bordered box moves exactly as the
// pointer did. On a panel, (X, Y) are in its inner area.
QPointF Form1::dropPlacement(const Panel* target, double X, double Y) const {
    if (!target) return {X - grabx - Panel::kBorderTwips, Y - graby - Panel::kBorderTwips};
    return {target->twips().left() + X - grabx, target->twips().top() + Y - graby};
}

void Form1::Form_DragDrop(Panel*, double X, double Y) {
    LayoutStep step(*this);
    const QPointF at = dropPlacement(nullptr, X, Y);
    placeObject(dragind, at.x(), at.y());
    changed = true;
}

void Form1::Picture1_DragDrop(int Index, Panel*, double X, double Y) {
    LayoutStep step(*this);
    const QPointF at = dropPlacement(Picture1[Index], X, Y);
    placeObject(dragind, at.x(), at.y());
    Picture1[dragind]->bringToFront();
    changed = true;
}

// The left and top beside the dragged outline: where a drop there puts the
// object, snapped as the drop snaps it, to a hundredth of a twip (a pointer's
// fraction of a pixel would show as a long tail of digits).
QString Form1::dragLabelText(const Panel* target, double X, double Y) const {
    const QPointF at = dropPlacement(target, X, Y);
    const QPointF placed = snappedPlacement(at.x(), at.y());
    const auto shown = [](double v) { return decimalText(std::round(v * 100) / 100); };
    return shown(placed.x()) + QStringLiteral(", ") + shown(placed.y());
}
