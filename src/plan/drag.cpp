#include "plan/snap.h"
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
    if (m_snap->checkMark()) {
        left = SnapDown(left, gridrange);
        top = SnapDown(top, gridrange);
    }
    Picture1[Index]->twips().move(left, top);
    ObjRefresh(Index);
    // A move by less than a pixel leaves the widget where it was, unnoticed.
    describeObjectForScreenReaders(*this, Index);
}

// Window coordinates are outer ones while the grab point is inside the
// border, hence the border's width: a bordered box moves exactly as the
// pointer did.
void Form1::Form_DragDrop(Panel*, double X, double Y) {
    LayoutStep step(*this);
    placeObject(dragind, X - grabx - Panel::kBorderTwips, Y - graby - Panel::kBorderTwips);
    changed = true;
}

void Form1::Picture1_DragDrop(int Index, Panel*, double X, double Y) {
    LayoutStep step(*this);
    placeObject(dragind, Picture1[Index]->twips().left() + X - grabx,
                Picture1[Index]->twips().top() + Y - graby);
    Picture1[dragind]->bringToFront();
    changed = true;
}
