#include <algorithm>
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
// added to the window's drawing without clearing it first. The lines go to
// the drawing together, vertical ones first, as drawing them one by one
// would.
void Form1::drawgrid() {
    const double width = clientWidth();
    const double height = clientHeight();
    QList<QLineF> lines;
    forEachGridLine(gridrange, width, [&](double x) { lines.append(QLineF(x, 0, x, height)); });
    forEachGridLine(gridrange, height, [&](double y) { lines.append(QLineF(0, y, width, y)); });
    const bool continues = gridContinues();
    clientArea().drawLines(lines);
    rememberGrid(width, height, continues);
}

// Whether the drawing holds the grid last drawn, at today's spacing, and
// nothing else since.
bool Form1::gridContinues() const {
    return grid_ && grid_->spacing == gridrange &&
           grid_->generation == clientArea().drawingGeneration();
}

// What a window resize adds to a grid drawn already: the same pixels as
// drawgrid at the new size gives, as each line drawn again in opaque ink
// over itself changes nothing, but only the lines and parts of lines the
// drawing does not hold yet. The drawing grows with the area and keeps what
// lay beyond a smaller one, so a line it holds up to the old extent needs
// only its part beyond; a line that fell past the drawing's edge, all of it.
// Anything else drawn or cleared in between, or another spacing, makes it
// drawgrid.
void Form1::extendGrid() {
    const ClientArea& area = clientArea();
    if (!gridContinues() || twipsToPixels(grid_->width) > area.drawingSize().width() ||
        twipsToPixels(grid_->height) > area.drawingSize().height()) {
        drawgrid();
        return;
    }
    const GridDrawn old = *grid_;
    const double width = std::max(clientWidth(), old.width);
    const double height = std::max(clientHeight(), old.height);
    QList<QLineF> lines;
    forEachGridLine(gridrange, width, [&](double x) {
        if (x > old.width || twipsToPixels(x) >= area.drawingSize().width())
            lines.append(QLineF(x, 0, x, height));
        else if (height > old.height)
            lines.append(QLineF(x, old.height, x, height));
    });
    forEachGridLine(gridrange, height, [&](double y) {
        if (y > old.height || twipsToPixels(y) >= area.drawingSize().height())
            lines.append(QLineF(0, y, width, y));
        else if (width > old.width)
            lines.append(QLineF(old.width, y, width, y));
    });
    if (!lines.isEmpty()) clientArea().drawLines(lines);
    rememberGrid(width, height, true);
}

// The extent the drawing now holds the grid to: this one's, or an earlier
// one's at the same spacing still in the drawing, whichever reaches further.
void Form1::rememberGrid(double width, double height, bool continues) {
    if (continues) {
        width = std::max(width, grid_->width);
        height = std::max(height, grid_->height);
    }
    grid_ = GridDrawn{gridrange, width, height, clientArea().drawingGeneration()};
}
