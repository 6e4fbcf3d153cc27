/*
 * Paints a two-tone sunken frame just inside a rectangle, either in device pixels or in twips. The
 * two drawing functions only choose the units and hand over to drawEdgeBands, which fills an outer
 * and an inner ring of rectangles. Each scales the painter between save and restore, so the
 * caller's painter state comes back unchanged.
 */
#include "toolkit/sunkenedge.h"

#include <QPainter>
#include <QPalette>
#include <algorithm>
#include <cmath>

#include "toolkit/panel.h"
#include "toolkit/twips.h"

int sunkenEdgeDevicePixels(qreal devicePixelRatio) {
    // With a 30-twip border, a ratio of 1.5 gives 30 / 15 * 1.5 = 3 device pixels; 0.2 rounds to 0
    // and is raised to 1.
    const double pixels = std::round(Panel::kBorderTwips / kTwipsPerPixel * devicePixelRatio);
    return std::max(1, static_cast<int>(pixels));
}

namespace {

// The bands of an edge `edge` units wide inside a `w` × `h` rectangle, in
// the painter's units.
void drawEdgeBands(QPainter& painter, double w, double h, double edge, const QPalette& palette) {
    // An odd width gives the outer band the extra unit: 3 splits into 2 and 1, and 1 leaves no
    // inner band.
    const double outer = std::ceil(edge / 2);
    const double inner = std::floor(edge / 2);
    const auto band = [&](double x, double y, double width, double height,
                          QPalette::ColorRole role) {
        if (width > 0 && height > 0)
            painter.fillRect(QRectF(x, y, width, height), palette.color(role));
    };
    // The light sides are painted last, so the light corners win.
    band(0, 0, w - outer, outer, QPalette::Dark);
    band(0, 0, outer, h - outer, QPalette::Dark);
    band(0, h - outer, w, outer, QPalette::Light);
    band(w - outer, 0, outer, h, QPalette::Light);
    if (inner > 0 && w > 2 * edge && h > 2 * edge) {
        const double iw = w - 2 * outer;
        const double ih = h - 2 * outer;
        band(outer, outer, iw - inner, inner, QPalette::Shadow);
        band(outer, outer, inner, ih - inner, QPalette::Shadow);
        band(outer, h - outer - inner, iw, inner, QPalette::Midlight);
        band(w - outer - inner, outer, inner, ih, QPalette::Midlight);
    }
}

}  // namespace

void drawSunkenEdge(QPainter& painter, const QSize& logicalSize, qreal devicePixelRatio,
                    const QPalette& palette) {
    const int edge = sunkenEdgeDevicePixels(devicePixelRatio);
    const int w = static_cast<int>(std::round(logicalSize.width() * devicePixelRatio));
    const int h = static_cast<int>(std::round(logicalSize.height() * devicePixelRatio));
    // A zero ratio also ends here, as both sizes round to 0, before the division below.
    if (w <= 0 || h <= 0) return;

    painter.save();
    // Whole device pixels from here on.
    painter.scale(1 / devicePixelRatio, 1 / devicePixelRatio);
    painter.setRenderHint(QPainter::Antialiasing, false);
    drawEdgeBands(painter, w, h, edge, palette);
    painter.restore();
}

void drawSunkenEdgeInTwips(QPainter& painter, const QSizeF& twips, const QPalette& palette) {
    // Negated tests, so that NaN is turned away too.
    if (!(twips.width() > 0) || !(twips.height() > 0)) return;
    // In pixels' steps: two bands of one pixel each.
    const double pixel = kTwipsPerPixel;
    painter.save();
    painter.scale(pixel, pixel);
    // Sizes stay fractional here: 1000 twips become about 66.67 units, and the far bands end
    // exactly at the panel's edge.
    drawEdgeBands(painter, twips.width() / pixel, twips.height() / pixel,
                  Panel::kBorderTwips / pixel, palette);
    painter.restore();
}
