#include "layout/rules/numbers.h"
#include "window/form1.h"

// The room outline: Line1 the right wall, Line2 the bottom, Line3 the left,
// Line4 the top, running from (roomx, roomy) to the corner at the room's
// width and height. Nothing clamps it: a negative size puts a wall on the far
// side of its opposite.
void Form1::Text4_Change() {
    const double v = lenientNumber(Text4->text()) + roomx;
    Line1->setX1(v);
    Line1->setX2(v);
    Line2->setX1(v);
    Line4->setX1(v);
    Line2->setX2(roomx);
    Line4->setX2(roomx);
    Line3->setX1(roomx);
    Line3->setX2(roomx);
    changed = true;
}

void Form1::Text5_Change() {
    const double v = lenientNumber(Text5->text()) + roomy;
    Line2->setY2(v);
    Line2->setY1(v);
    Line1->setY2(v);
    Line3->setY2(v);
    Line1->setY1(roomy);
    Line3->setY1(roomy);
    Line4->setY1(roomy);
    Line4->setY2(roomy);
    changed = true;
}
