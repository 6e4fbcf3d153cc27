#include <QApplication>
#include <cmath>

#include "layout/rules/numbers.h"
#include "plan/rules/roomfit.h"
#include "toolkit/shiftstate.h"
#include "window/form1.h"

// The placements the keyboard offers beyond a step: each ends in placeObject,
// the drop's own placement, so with Snap on the corner it picks is already
// on the grid (on the side that keeps the object inside the room), and the
// drop's snap leaves it there.

Box Form1::roomBox() const {
    return {roomx, roomy, lenientNumber(Text4->text()), lenientNumber(Text5->text())};
}

Box Form1::objectBox(int Index) const {
    const TwipsGeometry& at = Picture1[Index]->twips();
    return {at.left(), at.top(), at.width(), at.height()};
}

double Form1::snapGrid() const {
    return m_snap->checkMark() ? gridrange : 0;
}

void Form1::placeObjectByKeyboard(int Index, double left, double top) {
    placeObject(Index, left, top);
    Picture1[Index]->bringToFront();
    changed = true;
}

void Form1::pushObjectToWall(int Index, int dx, int dy) {
    const Box room = roomBox();
    const Box object = objectBox(Index);
    const double g = snapGrid();
    double left = object.left, top = object.top;
    if (dx < 0) left = gridAtOrAbove(flushStart(room.left), g);
    if (dx > 0) left = gridAtOrBelow(flushEnd(room.left, room.width, object.width), g);
    if (dy < 0) top = gridAtOrAbove(flushStart(room.top), g);
    if (dy > 0) top = gridAtOrBelow(flushEnd(room.top, room.depth, object.depth), g);
    placeObjectByKeyboard(Index, left, top);
}

void Form1::centreObject(int Index, int dx, int dy) {
    const Box room = roomBox();
    const Box object = objectBox(Index);
    const double g = snapGrid();
    double left = object.left, top = object.top;
    if (dx != 0) left = gridNearest(centred(room.left, room.width, object.width), g);
    if (dy != 0) top = gridNearest(centred(room.top, room.depth, object.depth), g);
    placeObjectByKeyboard(Index, left, top);
}

// A rotate turns the object about its corner; here the corner then moves so
// that the centre stays where it was (to the whole twip, or the nearest grid
// corner with Snap on).
void Form1::turnObjectInPlace(int Index) {
    const Box before = objectBox(Index);
    Picture1_MouseDown(Index, kSecondaryButton, 0, 0, 0);
    const Box after = objectBox(Index);
    const double g = snapGrid();
    const double left = std::nearbyint(before.left + (before.width - after.width) / 2);
    const double top = std::nearbyint(before.top + (before.depth - after.depth) / 2);
    placeObjectByKeyboard(Index, gridNearest(left, g), gridNearest(top, g));
}

// The copy takes the first hidden object, which keeps its own colour: it
// gets the name, the size texts and the shape, lies just right of the
// original, or just below it when the room has no space to its right, and
// takes the focus, so that the next keys act on it. Without a hidden object
// there is nothing to copy into.
void Form1::copyIntoHiddenObject(int Index) {
    int copy = -1;
    for (int i = 0; i < kObjectCount && copy < 0; ++i)
        if (i != Index && Check1[i]->value() == 0) copy = i;
    if (copy < 0) {
        QApplication::beep();
        return;
    }
    Check1[copy]->setValue(1);
    Text1[copy]->setText(Text1[Index]->text());
    Text2[copy]->setText(Text2[Index]->text());
    Text3[copy]->setText(Text3[Index]->text());
    if (Picture1[copy]->tag() != Picture1[Index]->tag())
        Picture1_MouseDown(copy, kSecondaryButton, kShiftMask, 0, 0);

    const Box room = roomBox();
    const Box original = objectBox(Index);
    const Box made = objectBox(copy);
    const double g = snapGrid();
    double left = gridAtOrAbove(original.right(), g), top = original.top;
    if (left + made.width > room.right()) {
        left = original.left;
        top = gridAtOrAbove(original.bottom(), g);
    }
    placeObjectByKeyboard(copy, left, top);
    Text1[copy]->takeFocus();
}
