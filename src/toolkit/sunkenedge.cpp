/*
 * Paints a panel's sunken border in whole device pixels. The edge width is worked out first from
 * the screen's scale and split into an outer and an inner band; the painter is then scaled back to
 * device pixels and each band is filled as four plain rectangles.
 */
#include "toolkit/sunkenedge.h"

#include <QPainter>
#include <QPalette>
#include <algorithm>
#include <cmath>

#include "toolkit/panel.h"
#include "toolkit/twips.h"

int sunkenEdgeDevicePixels(qreal devicePixelRatio) {
    // At scale 1 this is 30 / 15 = 2 pixels; at 1.25 it is 2.5, which rounds to 3.
    const double pixels = std::round(Panel::kBorderTwips / kTwipsPerPixel * devicePixelRatio);
    return std::max(1, static_cast<int>(pixels));
}

void drawSunkenEdge(QPainter& painter, const QSize& logicalSize, qreal devicePixelRatio,
                    const QPalette& palette) {
    const int edge = sunkenEdgeDevicePixels(devicePixelRatio);
    // The outer band takes the odd pixel: an edge of 3 splits into 2 and 1, and an edge of 1 has
    // no inner band.
    const int outer = edge - edge / 2;
    const int inner = edge / 2;
    const int w = static_cast<int>(std::round(logicalSize.width() * devicePixelRatio));
    const int h = static_cast<int>(std::round(logicalSize.height() * devicePixelRatio));
    if (w <= 0 || h <= 0) return;

    painter.save();
    // Whole device pixels from here on.
    painter.scale(1 / devicePixelRatio, 1 / devicePixelRatio);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const auto band = [&](int x, int y, int width, int height, QPalette::ColorRole role) {
        if (width > 0 && height > 0)
            painter.fillRect(QRect(x, y, width, height), palette.color(role));
    };
    // The light sides are painted last, so the light corners win.
    band(0, 0, w - outer, outer, QPalette::Dark);
    band(0, 0, outer, h - outer, QPalette::Dark);
    band(0, h - outer, w, outer, QPalette::Light);
    band(w - outer, 0, outer, h, QPalette::Light);
    // The inner band is left out when the two edges would meet and leave no interior.
    if (inner > 0 && w > 2 * edge && h > 2 * edge) {
        const int iw = w - 2 * outer;
        const int ih = h - 2 * outer;
        band(outer, outer, iw - inner, inner, QPalette::Shadow);
        band(outer, outer, inner, ih - inner, QPalette::Shadow);
        band(outer, h - outer - inner, iw, inner, QPalette::Midlight);
        band(w - outer - inner, outer, inner, ih, QPalette::Midlight);
    }
    painter.restore();
}
