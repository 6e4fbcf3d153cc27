#include <cmath>

#include "plan/rules/roomfit.h"
#include "toolkit/shiftstate.h"
#include "window/form1.h"

namespace {

// One pixel at 96 dpi.
constexpr double kPixelStep = 15;
constexpr int kTenSteps = 10;

// The grid spacing a snapped move steps by, or 0 when moves are not snapped
// (Snap off, or a spacing that rounds to 0 and so snaps nothing).
double gridStep(const Form1& form) {
    if (!form.m_snap->checkMark()) return 0;
    return std::abs(std::nearbyint(form.gridrange));
}

// The corner along one axis after `steps` steps in `direction` (-1, 0, 1):
// pixels without a grid; with one, the first step as `firstStep` takes it
// and every further one a grid spacing.
template <typename FirstStep>
double stepped(double from, int direction, int steps, double grid, FirstStep firstStep) {
    if (grid == 0) return from + direction * steps * kPixelStep;
    return firstStep(from, direction, grid) + direction * (steps - 1) * grid;
}

}  // namespace

// The object goes where a drop on the background would put it with that
// corner: snapped, redrawn and marked as a change. With Snap on, the first
// step lands where a one-pixel drag that way snaps, or on the next grid line
// when that drag would not move it on. The moved object comes to the front,
// so that it stays in sight.
void Form1::moveObjectByKeyboard(int Index, int dx, int dy, bool tenSteps) {
    const double grid = gridStep(*this);
    const int steps = tenSteps ? kTenSteps : 1;
    const TwipsGeometry& at = Picture1[Index]->twips();
    const auto along = [&](double from, int direction) {
        if (direction == 0) return from;
        return stepped(from, direction, steps, grid, snappedObjectStep);
    };
    placeObject(Index, along(at.left(), dx), along(at.top(), dy));
    Picture1[Index]->bringToFront();
    changed = true;
}

// The room's corner goes where a Shift press on the background would put it.
// With Snap on, the press is on a grid line: the next one in the key's
// direction, and the nearest one across it, so the corner stays on the grid
// instead of the 15 twips the snap takes off a corner between lines.
void Form1::moveRoomByKeyboard(int dx, int dy, bool tenSteps) {
    const double grid = gridStep(*this);
    const int steps = tenSteps ? kTenSteps : 1;
    const auto pressAt = [&](double corner, int direction) {
        if (grid > 0 && direction == 0) return snappedRoomStep(corner, 0, grid);
        return stepped(corner, direction, steps, grid, snappedRoomStep);
    };
    Form_MouseDown(kPrimaryButton, kShiftMask, pressAt(roomx, dx), pressAt(roomy, dy));
}
