#include <cmath>

#include "toolkit/twips.h"
#include "window/form1.h"

namespace {

// Calls draw(position) for the grid positions 0, g, 2g, ... up to `limit`,
// for as many as can be told apart on the screen. From a spacing of one pixel
// up, each position falls on a pixel of its own and they are visited one by
// one. Below that, successive positions are less than a pixel apart, so
// together they cover every pixel from 0 to the one of the last position, and
// those pixels are visited instead: the same lines, in a number of steps that
// the area's size bounds however small the spacing. A spacing of 0 (or below)
// has no positions after 0 to step to and draws nothing.
template <typename Draw>
void forEachGridLine(double g, double limit, Draw draw) {
    if (!(g > 0)) return;
    if (g >= kTwipsPerPixel) {
        for (double position = 0; position <= limit; position += g) draw(position);
        return;
    }
    if (!(limit >= 0)) return;
    const double last = limit - std::fmod(limit, g);
    const int lastPixel = twipsToPixels(last);
    for (int pixel = 0; pixel <= lastPixel; ++pixel) draw(pixel * kTwipsPerPixel);
}

}  // namespace

// The grid: one-pixel lines across the client area every `gridrange` twips,
// added to the window's drawing without clearing it first.
void Form1::drawgrid() {
    ClientArea& area = clientArea();
    const double width = clientWidth();
    const double height = clientHeight();
    forEachGridLine(gridrange, width, [&](double x) { area.drawLine(x, 0, x, height); });
    forEachGridLine(gridrange, height, [&](double y) { area.drawLine(0, y, width, y); });
}
