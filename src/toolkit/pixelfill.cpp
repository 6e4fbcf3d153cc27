#include "toolkit/pixelfill.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace {

// Below this width a rectangle is set row by row.
constexpr int kNarrow = 8;

// Columns [first, first + count) of a row.
using Span = std::pair<int, int>;
// The narrow rectangles over the same rows, keyed by (top, bottom).
using Bands = std::map<std::pair<int, int>, std::vector<Span>>;

}  // namespace

void fillOpaqueRects(QImage& image, const QList<QRect>& rects, QRgb colour) {
    const QRgb opaque = colour | 0xFF000000u;
    const QRect bounds = image.rect();
    Bands bands;
    // Rows that a rectangle as wide as the image fills whole.
    std::vector<bool> wholeRows(bounds.height(), false);
    {
        QPainter painter(&image);
        // The rectangles are device pixels, whatever the image's scale.
        const qreal ratio = image.devicePixelRatio();
        painter.scale(1 / ratio, 1 / ratio);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        for (const QRect& rect : rects) {
            const QRect clipped = rect & bounds;
            if (clipped.isEmpty()) continue;
            if (clipped.width() < kNarrow) {
                bands[{clipped.top(), clipped.bottom()}].emplace_back(clipped.left(),
                                                                      clipped.width());
                continue;
            }
            painter.fillRect(clipped, QColor::fromRgb(opaque));
            if (clipped.width() == bounds.width())
                std::fill(wholeRows.begin() + clipped.top(),
                          wholeRows.begin() + clipped.bottom() + 1, true);
        }
    }
    if (bands.empty()) return;

    // Rows from the first band's top down, with the bands that cross each.
    std::vector<Bands::const_iterator> active;
    auto next = bands.cbegin();
    for (int y = next->first.first; y <= bounds.bottom(); ++y) {
        std::erase_if(active, [y](Bands::const_iterator band) { return band->first.second < y; });
        for (; next != bands.cend() && next->first.first == y; ++next) active.push_back(next);
        if (active.empty()) {
            if (next == bands.cend()) break;
            y = next->first.first - 1;
            continue;
        }
        if (wholeRows[y]) continue;
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (const auto& band : active) {
            for (const auto& [first, count] : band->second) {
                if (count == 1)
                    line[first] = opaque;
                else
                    std::fill_n(line + first, count, opaque);
            }
        }
    }
}
