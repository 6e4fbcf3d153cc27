#pragma once

#include <optional>

// Where an object lies in the room, in twips. The walls are one-pixel lines
// (15 twips) drawn from the room's corner at its width and depth, so the
// left and top walls cover the first pixel inside the room and the right and
// bottom ones lie just outside it: an object fits flush when its left is a
// pixel right of the corner and its right edge is at the corner plus the
// room's width.
struct Box {
    double left = 0, top = 0, width = 0, depth = 0;
    double right() const { return left + width; }
    double bottom() const { return top + depth; }
};

constexpr double kWallThickness = 15;

// The clear space between each of the object's edges and the wall it faces;
// negative where the object reaches into or beyond that wall.
struct WallGaps {
    double left = 0, right = 0, top = 0, bottom = 0;
    bool inside() const { return left >= 0 && right >= 0 && top >= 0 && bottom >= 0; }
};

WallGaps wallGaps(const Box& room, const Box& object);

// True when two objects cover some area together (touching edges do not).
bool overlap(const Box& a, const Box& b);

// The corner that puts the object flush against a wall, or centred between
// two, along one axis. `roomStart` and `roomSize` are the room's corner and
// size on that axis, `size` the object's. Centres are whole twips.
double flushStart(double roomStart);
double flushEnd(double roomStart, double roomSize, double size);
double centred(double roomStart, double roomSize, double size);

// A corner on the snapping grid g closest to `v` on the side that keeps the
// object inside: at or above it, at or below it, or the nearest either way.
// Without a grid (g rounds to 0) v itself.
double gridAtOrAbove(double v, double g);
double gridAtOrBelow(double v, double g);
double gridNearest(double v, double g);

// One snapped keyboard step of an object's corner from `v` in `direction`
// (-1 or 1) on grid g: where a one-pixel drag that way snaps to, or the next
// grid line that way when that drag would leave the corner where it is or
// take it back. A step only leaves a corner in place when g rounds to 0.
double snappedObjectStep(double v, int direction, double g);

// The room's corner goes from grid line to grid line: the next line in
// `direction`, or for 0 the nearest line.
double snappedRoomStep(double v, int direction, double g);
