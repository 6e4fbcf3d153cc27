#include <cmath>

#include "plan/snap.h"
#include "toolkit/shiftstate.h"
#include "window/form1.h"

namespace {

// One pixel at 96 dpi.
constexpr double kPixelStep = 15;

// The grid spacing a snapped move steps by, or 0 when moves are not snapped
// (Snap off, or a spacing that rounds to 0 and so snaps nothing).
double gridStep(const Form1& form) {
    if (!form.m_snap->checkMark()) return 0;
    return std::abs(std::nearbyint(form.gridrange));
}

double stepLength(const Form1& form, bool tenSteps) {
    const double grid = gridStep(form);
    return (grid > 0 ? grid : kPixelStep) * (tenSteps ? 10 : 1);
}

}  // namespace

// The object goes where a drop on the background would put it with that
// corner: snapped, redrawn and marked as a change. With Snap on, a step of one
// grid spacing followed by the snap lands on the next grid position. The
// moved object comes to the front, so that it stays in sight.
void Form1::moveObjectByKeyboard(int Index, int dx, int dy, bool tenSteps) {
    const double step = stepLength(*this, tenSteps);
    const TwipsGeometry& at = Picture1[Index]->twips();
    placeObject(Index, at.left() + dx * step, at.top() + dy * step);
    Picture1[Index]->bringToFront();
    changed = true;
}

// The room's corner goes where a Shift press on the background would put it.
// With Snap on, the press is on the grid line one step beyond the one nearest
// the corner, so the corner stays on the grid instead of the 15 twips the
// snap takes off a corner between lines.
void Form1::moveRoomByKeyboard(int dx, int dy, bool tenSteps) {
    const double grid = gridStep(*this);
    const double step = stepLength(*this, tenSteps);
    const auto pressAt = [&](double corner, int direction) {
        const double from = grid > 0 ? std::nearbyint(corner / grid) * grid : corner;
        return from + direction * step;
    };
    Form_MouseDown(kPrimaryButton, kShiftMask, pressAt(roomx, dx), pressAt(roomy, dy));
}
