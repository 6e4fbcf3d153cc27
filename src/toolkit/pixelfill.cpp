#include "toolkit/pixelfill.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <map>
#include <utility>

namespace {

// Below this width a rectangle is set row by row.
constexpr int kNarrow = 8;

}  // namespace

void fillOpaqueRects(QImage& image, const QList<QRect>& rects, QRgb colour) {
    const QRgb opaque = colour | 0xFF000000u;
    // Narrow rectangles grouped by the rows they span, so that each row of
    // the image is visited once for all the columns that cross it.
    std::map<std::pair<int, int>, QList<QRect>> columns;
    {
        QPainter painter(&image);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        for (const QRect& rect : rects) {
            const QRect clipped = rect & image.rect();
            if (clipped.isEmpty()) continue;
            if (clipped.width() < kNarrow)
                columns[{clipped.top(), clipped.bottom()}].append(clipped);
            else
                painter.fillRect(clipped, QColor::fromRgb(opaque));
        }
    }
    for (const auto& [rows, group] : columns) {
        for (int y = rows.first; y <= rows.second; ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (const QRect& r : group) std::fill(line + r.left(), line + r.right() + 1, opaque);
        }
    }
}
