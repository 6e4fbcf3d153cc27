#include "plan/snap.h"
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

// Window coordinates are outer ones while the grab point is inside the
// border, hence the 30 twips: a bordered box moves exactly as the pointer did.
void Form1::Form_DragDrop(Panel*, double X, double Y) {
    double dx = X - grabx - 30;
    double dy = Y - graby - 30;
    if (m_snap->checkMark()) {
        dx = SnapDown(dx, gridrange);
        dy = SnapDown(dy, gridrange);
    }
    Picture1[dragind]->twips().move(dx, dy);
    ObjRefresh(dragind);
    changed = true;
}

void Form1::Picture1_DragDrop(int Index, Panel*, double X, double Y) {
    double dx = Picture1[Index]->twips().left() + X - grabx;
    double dy = Picture1[Index]->twips().top() + Y - graby;
    if (m_snap->checkMark()) {
        dx = SnapDown(dx, gridrange);
        dy = SnapDown(dy, gridrange);
    }
    Picture1[dragind]->twips().move(dx, dy);
    ObjRefresh(dragind);
    Picture1[dragind]->bringToFront();
    changed = true;
}
