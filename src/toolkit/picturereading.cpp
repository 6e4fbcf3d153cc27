#include "toolkit/picturereading.h"

#include <QImageIOHandler>
#include <QImageReader>
#include <QRect>
#include <QTransform>
#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

constexpr std::int64_t kMaxKeptBytes = 64 << 20;
constexpr std::int64_t kBytesPerPixel = 4;

// The rectangle of the picture as stored in the file that the transformation
// a photo's orientation asks for turns into `shownRect`: the reader's clip
// rectangle applies before that transformation. Qt mirrors and flips first,
// then turns a quarter clockwise.
QRect storedRect(const QRect& shownRect, QSize stored, QImageIOHandler::Transformations how) {
    QTransform toShown;
    if (how & QImageIOHandler::TransformationMirror)
        toShown = toShown * QTransform(-1, 0, 0, 1, stored.width(), 0);
    if (how & QImageIOHandler::TransformationFlip)
        toShown = toShown * QTransform(1, 0, 0, -1, 0, stored.height());
    if (how & QImageIOHandler::TransformationRotate90)
        toShown = toShown * QTransform(0, 1, -1, 0, stored.height(), 0);
    return toShown.inverted().mapRect(QRectF(shownRect)).toAlignedRect() &
           QRect(QPoint(0, 0), stored);
}

}  // namespace

QImage readShownPart(QImageReader& reader, QSize shown) {
    const QSize stored = reader.size();
    if (!stored.isValid() || shown.isEmpty()) return reader.read();
    const QImageIOHandler::Transformations how = reader.transformation();
    const bool quarter = how & QImageIOHandler::TransformationRotate90;
    const QSize upright = quarter ? stored.transposed() : stored;
    QSize kept = upright.boundedTo(shown);
    // A screen larger than the budget shows a strip cut to it.
    const std::int64_t keptWidth = std::max(kept.width(), 1);
    const std::int64_t rows = kMaxKeptBytes / (keptWidth * kBytesPerPixel);
    kept.setHeight(
        static_cast<int>(std::min<std::int64_t>(kept.height(), std::max<std::int64_t>(rows, 1))));
    const QRect clip = storedRect(QRect(QPoint(0, 0), kept), stored, how);
    if (clip.size() != stored) reader.setClipRect(clip);
    // What the decoder may allocate: the whole picture for formats that
    // cannot decode a part, in megabytes, and some room for its own work.
    const bool partial = reader.supportsOption(QImageIOHandler::ClipRect);
    const QSize decoded = partial ? clip.size() : stored;
    const std::int64_t megabytes =
        std::int64_t(decoded.width()) * decoded.height() * kBytesPerPixel / (1 << 20) + 16;
    reader.setAllocationLimit(
        static_cast<int>(std::min<std::int64_t>(megabytes, std::numeric_limits<int>::max())));
    return reader.read();
}
