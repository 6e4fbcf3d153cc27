#include "plan/rules/snap.h"
#include "toolkit/shiftstate.h"
#include "window/form1.h"

namespace {

// A corner off the grid goes to the grid line below it less a further 15
// twips (a pixel); a corner already on the grid stays where it is.
double snapCorner(double v, double g) {
    const double remainder = snapRemainder(v, g);
    return remainder != 0 ? v - remainder - 15 : v;
}

}  // namespace

// Shift alone and a press on the background place the room's top-left corner.
void Form1::Form_MouseDown(int, int Shift, double X, double Y) {
    if (Shift != kShiftMask) return;
    LayoutStep step(*this);
    roomx = X;
    roomy = Y;
    if (m_snap->checkMark()) {
        roomx = snapCorner(roomx, gridrange);
        roomy = snapCorner(roomy, gridrange);
    }
    Text4_Change();
    Text5_Change();
}

void Form1::m_snap_Click() {
    m_snap->setCheckMark(!m_snap->checkMark());
}
