/*
 * Places objects and the room along each axis with plain arithmetic on twips, keeping no state.
 * The wall functions add the wall's thickness at the left and top only. The grid functions first
 * make the spacing whole and unsigned, and test for zero before dividing by it.
 */
#include "plan/rules/roomfit.h"

#include <cmath>

#include "plan/rules/snap.h"

namespace {

constexpr double kPixel = 15;

// The grid spacing as snapping uses it: whole twips, its sign ignored.
double wholeGrid(double g) {
    return std::abs(std::nearbyint(g));
}

}  // namespace

WallGaps wallGaps(const Box& room, const Box& object) {
    return {object.left - (room.left + kWallThickness), room.right() - object.right(),
            object.top - (room.top + kWallThickness), room.bottom() - object.bottom()};
}

bool overlap(const Box& a, const Box& b) {
    return a.left < b.right() && b.left < a.right() && a.top < b.bottom() && b.top < a.bottom();
}

double flushStart(double roomStart) {
    return roomStart + kWallThickness;
}

double flushEnd(double roomStart, double roomSize, double size) {
    return roomStart + roomSize - size;
}

double centred(double roomStart, double roomSize, double size) {
    const double clear = roomSize - kWallThickness;
    // A room at 0 of size 100 with an object of 20: 85 are clear, and 15 + 32.5 = 47.5 gives 48.
    return std::nearbyint(flushStart(roomStart) + (clear - size) / 2);
}

double gridAtOrAbove(double v, double g) {
    const double grid = wholeGrid(g);
    return grid > 0 ? std::ceil(v / grid) * grid : v;
}

double gridAtOrBelow(double v, double g) {
    const double grid = wholeGrid(g);
    return grid > 0 ? std::floor(v / grid) * grid : v;
}

double gridNearest(double v, double g) {
    const double grid = wholeGrid(g);
    return grid > 0 ? std::nearbyint(v / grid) * grid : v;
}

double snappedObjectStep(double v, int direction, double g) {
    const double grid = wholeGrid(g);
    const auto beyond = [&](double to) { return direction < 0 ? to < v : to > v; };
    const double byPixel = SnapDown(v + direction * kPixel, grid);
    // From 120 on a grid of 120, a step right tries 135, which snaps back to 120, so 240 is taken
    // below; a step left tries 105 and lands on 0.
    if (beyond(byPixel)) return byPixel;
    return SnapDown(v + direction * grid, grid);
}

double snappedRoomStep(double v, int direction, double g) {
    const double grid = wholeGrid(g);
    if (grid == 0) return v + direction * kPixel;
    const double nearest = std::nearbyint(v / grid) * grid;
    // From 200 on a grid of 120 the nearest line is 240, the wrong side, so the step goes to 120.
    if (direction < 0) return nearest < v ? nearest : nearest - grid;
    if (direction > 0) return nearest > v ? nearest : nearest + grid;
    return nearest;
}
