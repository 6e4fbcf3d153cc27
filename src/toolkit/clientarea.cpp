#include "toolkit/clientarea.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <optional>

#include "toolkit/lineshape.h"
#include "toolkit/picturereading.h"
#include "toolkit/pixelfill.h"
#include "toolkit/planpalette.h"
#include "toolkit/regularfile.h"
#include "toolkit/shiftstate.h"
#include "toolkit/twips.h"

namespace {

// Pixels for a point in twips, kept within a range the painter handles;
// outline walls are horizontal or vertical, so clamping each coordinate on
// its own keeps their direction.
QPointF paintablePoint(double x, double y) {
    constexpr double kLimit = 1 << 20;
    if (!std::isfinite(x)) x = 0;
    if (!std::isfinite(y)) y = 0;
    return {std::clamp(x / kTwipsPerPixel, -kLimit, kLimit),
            std::clamp(y / kTwipsPerPixel, -kLimit, kLimit)};
}

QLine pixelLine(const QLineF& twips) {
    return QLine(twipsToPixels(twips.x1()), twipsToPixels(twips.y1()), twipsToPixels(twips.x2()),
                 twipsToPixels(twips.y2()));
}

// The pixels a one-pixel line between two pixel points covers when it runs
// straight across or down: both end pixels and everything between.
std::optional<QRect> straightLineCover(const QLine& line) {
    if (line.x1() != line.x2() && line.y1() != line.y2()) return std::nullopt;
    return QRect(QPoint(std::min(line.x1(), line.x2()), std::min(line.y1(), line.y2())),
                 QPoint(std::max(line.x1(), line.x2()), std::max(line.y1(), line.y2())));
}

// The device pixels of an image with this device pixel ratio that a
// rectangle of whole pixels covers. Pixel edges go to the nearest device
// pixel edge, so neighbouring pixels tile the image without gap or overlap
// and a one-pixel line is one or two whole device pixels wide, never blurred.
QRect devicePixels(const QRect& pixels, qreal ratio) {
    if (ratio == 1) return pixels;
    const auto edge = [ratio](int pixel) { return static_cast<int>(std::lround(pixel * ratio)); };
    return QRect(QPoint(edge(pixels.left()), edge(pixels.top())),
                 QPoint(edge(pixels.right() + 1) - 1, edge(pixels.bottom() + 1) - 1));
}

// Whether `next` touches or overlaps the run of lines `run` and spans the
// same rows (or columns), so that together they are one rectangle.
bool extendsRun(const QRect& run, const QRect& next) {
    if (run.top() == next.top() && run.bottom() == next.bottom())
        return next.left() <= run.right() + 1 && next.right() >= run.left() - 1;
    if (run.left() == next.left() && run.right() == next.right())
        return next.top() <= run.bottom() + 1 && next.bottom() >= run.top() - 1;
    return false;
}

}  // namespace

ClientArea::ClientArea(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    makeDragWidgets();
}

double ClientArea::widthTwips() const {
    return pixelsToTwips(width());
}
double ClientArea::heightTwips() const {
    return pixelsToTwips(height());
}

void ClientArea::setBackgroundColour(ColourValue colour) {
    background_ = colour;
    clearDrawing();
}

bool ClientArea::loadPicture(const QString& fileName) {
    const QSize shown = largestShownSize();
    const QImage image = readPicture(fileName, shown);
    if (image.isNull()) return false;
    setPicture(image);
    // Kept to read more of it should the area ever grow past what was read.
    pictureFile_ = fileName;
    pictureReadFor_ = shown;
    return true;
}

QImage ClientArea::readPicture(const QString& fileName, QSize shown) const {
    // Only regular files: a device or a pipe could block or never end.
    QFile file;
    if (!openRegularFile(fileName, file)) return QImage();
    // The suffix is a hint for the formats that cannot be told by content;
    // the others are recognised whatever the file is called.
    QImageReader reader(&file, QFileInfo(fileName).suffix().toLower().toLatin1());
    reader.setAutoTransform(true);
    return readShownPart(reader, shown);
}

// A window can be made larger than any screen; the picture then shows as far
// as it reaches, as it always has.
void ClientArea::readMoreOfPictureIfNeeded() {
    if (pictureFile_.isEmpty() ||
        (width() <= pictureReadFor_.width() && height() <= pictureReadFor_.height()))
        return;
    const QSize shown = largestShownSize();
    const QImage image = readPicture(pictureFile_, shown);
    pictureReadFor_ = shown;
    if (!image.isNull() && image.size() != picture_.size()) {
        const QString file = pictureFile_;
        setPicture(image);
        pictureFile_ = file;
    }
}

// The picture is shown unscaled from the top-left corner, so no more of it
// than the largest screen (or this area, if larger) can ever show.
QSize ClientArea::largestShownSize() const {
    QSize largest = size();
    for (const QScreen* screen : QGuiApplication::screens())
        largest = largest.expandedTo(screen->size());
    return largest;
}

void ClientArea::setPicture(const QImage& picture) {
    if (picture.isNull()) {
        clearPicture();
        return;
    }
    // The lines must now lie over the picture, so they go back to a layer
    // of their own.
    if (drawingIsOpaque()) separateDrawing();
    picture_ = picture;
    pictureFile_.clear();
    layerStale_ = true;
    ++drawingGeneration_;
    update();
}

void ClientArea::clearPicture() {
    picture_ = QImage();
    pictureFile_.clear();
    layer_ = QImage();
    update();
}

QColor ClientArea::ink() const {
    return toQColor(kButtonTextColour, planPalette());
}

// A straight line is the device pixels its pixels cover, filled by the
// painter; any other is stroked.
void ClientArea::drawLine(double x1, double y1, double x2, double y2) {
    const QColor ink = this->ink();
    prepareDrawing(ink);
    QPainter painter(&drawing_);
    const QLine pixels = pixelLine(QLineF(x1, y1, x2, y2));
    if (const std::optional<QRect> covered = straightLineCover(pixels)) {
        const qreal ratio = drawing_.devicePixelRatio();
        painter.scale(1 / ratio, 1 / ratio);
        painter.fillRect(devicePixels(*covered, ratio), ink);
    } else {
        painter.setPen(QPen(ink, 1));
        painter.drawLine(pixels);
    }
    layerStale_ = true;
    ++drawingGeneration_;
    update();
}

void ClientArea::drawLines(const QList<QLineF>& lines) {
    if (lines.isEmpty()) return;
    const QColor ink = this->ink();
    prepareDrawing(ink);
    // A grid on a large screen is thousands of lines, and the painter fills
    // a rectangle one pixel wide row by row, so straight lines are set
    // directly as the device pixels they cover, neighbours of the same
    // extent as one rectangle: the pixels drawLine gives, at any scale. That
    // holds for opaque ink only; otherwise every line is stroked.
    const bool fill = ink.alpha() == 255;
    QList<QRect> covers;
    QList<QLine> strokes;
    std::optional<QRect> run;
    for (const QLineF& line : lines) {
        const QLine pixels = pixelLine(line);
        const std::optional<QRect> covered = fill ? straightLineCover(pixels) : std::nullopt;
        if (run && covered && extendsRun(*run, *covered)) {
            *run |= *covered;
            continue;
        }
        if (run) covers.append(*run);
        run = covered;
        if (!covered) strokes.append(pixels);
    }
    if (run) covers.append(*run);

    if (!strokes.isEmpty()) {
        QPainter painter(&drawing_);
        painter.setPen(QPen(ink, 1));
        painter.drawLines(strokes);
    }
    // The same opaque ink either way, so the order of the two does not show.
    const qreal ratio = drawing_.devicePixelRatio();
    if (ratio != 1) {
        for (QRect& cover : covers) cover = devicePixels(cover, ratio);
    }
    fillOpaqueRects(drawing_, covers, ink.rgb());
    layerStale_ = true;
    ++drawingGeneration_;
    update();
}

void ClientArea::clearDrawing() {
    drawing_ = QImage();
    layerStale_ = true;
    ++drawingGeneration_;
    translucentInk_ = false;
    update();
}

bool ClientArea::drawingIsOpaque() const {
    return drawing_.format() == QImage::Format_RGB32;
}

void ClientArea::prepareDrawing(const QColor& ink) {
    if (ink.alpha() != 255) translucentInk_ = true;
    const QRgb background = toQColor(background_, planPalette()).rgb();
    const bool opaque = !translucentInk_ && picture_.isNull();
    if (drawingIsOpaque() && (!opaque || background != drawingBackground_)) separateDrawing();
    if (!drawing_.isNull() && !drawingIsOpaque() && opaque) flattenDrawing(background);
    growDrawingToFit();
}

// Every pixel of an opaque drawing that is not its background is a line's
// (lines are drawn in opaque ink only, without antialiasing); those alone
// make the layer.
void ClientArea::separateDrawing() {
    QImage layer(drawing_.size(), QImage::Format_ARGB32_Premultiplied);
    layer.setDevicePixelRatio(drawing_.devicePixelRatio());
    layer.fill(Qt::transparent);
    const QRgb background = drawingBackground_ | 0xFF000000u;
    for (int y = 0; y < drawing_.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(drawing_.constScanLine(y));
        auto* to = reinterpret_cast<QRgb*>(layer.scanLine(y));
        for (int x = 0; x < drawing_.width(); ++x) {
            if ((from[x] | 0xFF000000u) != background) to[x] = from[x] | 0xFF000000u;
        }
    }
    drawing_ = std::move(layer);
}

// The layer over the background, as paintEvent would show it.
void ClientArea::flattenDrawing(QRgb background) {
    QImage flat(drawing_.size(), QImage::Format_RGB32);
    flat.setDevicePixelRatio(drawing_.devicePixelRatio());
    flat.fill(background);
    {
        QPainter painter(&flat);
        painter.drawImage(QPoint(0, 0), drawing_);
    }
    drawing_ = std::move(flat);
    drawingBackground_ = background;
}

void ClientArea::addLineShape(LineShape* line) {
    lines_.append(line);
    connect(line, &LineShape::changed, this, qOverload<>(&QWidget::update));
}

void ClientArea::growDrawingToFit() {
    const qreal ratio = devicePixelRatioF();
    const QSize needed = size().expandedTo(QSize(1, 1));
    if (!drawing_.isNull() && drawing_.deviceIndependentSize().toSize().width() >= needed.width() &&
        drawing_.deviceIndependentSize().toSize().height() >= needed.height())
        return;
    const QSize logical =
        drawing_.isNull() ? needed : needed.expandedTo(drawing_.deviceIndependentSize().toSize());
    // A new drawing is opaque when nothing has to show through it.
    const bool opaque =
        drawing_.isNull() ? !translucentInk_ && picture_.isNull() : drawingIsOpaque();
    if (drawing_.isNull() && opaque)
        drawingBackground_ = toQColor(background_, planPalette()).rgb();
    QImage grown(logical * ratio,
                 opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    grown.setDevicePixelRatio(ratio);
    if (opaque)
        grown.fill(drawingBackground_);
    else
        grown.fill(Qt::transparent);
    if (!drawing_.isNull()) {
        QPainter painter(&grown);
        painter.drawImage(QPoint(0, 0), drawing_);
    }
    drawing_ = std::move(grown);
}

void ClientArea::paintEvent(QPaintEvent* event) {
    const QColor background = toQColor(background_, planPalette());
    // A flat drawing is shown only over the background colour it holds.
    if (drawingIsOpaque() && background.rgb() != drawingBackground_) separateDrawing();
    QPainter painter(this);
    // On the screen at a whole scale, a region of several rectangles (the
    // places the panels left and took) is painted one rectangle at a time:
    // the raster engine fills and copies a plain rectangle at once, where
    // through a clip of many it goes span by span over the region's bounds.
    // The rectangles lie on whole device pixels, so the pixels are the same.
    const qreal ratio = devicePixelRatioF();
    const bool byRectangle = painter.paintEngine()->type() == QPaintEngine::Raster &&
                             ratio == std::round(ratio) && event->region().rectCount() > 1;
    if (!byRectangle) {
        paintBackground(painter, event->rect(), background);
    } else {
        for (const QRect& part : event->region()) {
            painter.setClipRect(part);
            paintBackground(painter, part, background);
        }
        painter.setClipping(false);
    }

    QPen pen(ink(), LineShape::kWidthPixels);
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    for (const LineShape* line : lines_) {
        if (!line->isVisible()) continue;
        painter.drawLine(paintablePoint(line->x1(), line->y1()),
                         paintablePoint(line->x2(), line->y2()));
    }
}

// The background colour, picture and drawing within `area`.
void ClientArea::paintBackground(QPainter& painter, const QRect& area, const QColor& background) {
    if (drawingIsOpaque()) {
        // The drawing holds the background where it reaches: copying it is
        // all a repaint there needs, however dense its lines.
        const QRect drawn(QPoint(0, 0), drawing_.deviceIndependentSize().toSize());
        for (const QRect& rest : QRegion(area).subtracted(drawn))
            painter.fillRect(rest, background);
        painter.drawImage(QPoint(0, 0), drawing_);
    } else if (!picture_.isNull() && painter.paintEngine()->type() == QPaintEngine::Raster) {
        // Background, picture and lines as one opaque layer, made again only
        // when one of them changes: a repaint copies it, as it copies a
        // drawing without a picture. A recording for the printer keeps them
        // apart, so that the page scales each as before.
        painter.drawImage(QPoint(0, 0), pictureLayer(background.rgb()));
    } else {
        painter.fillRect(area, background);
        if (!picture_.isNull()) painter.drawImage(QPoint(0, 0), picture_);
        if (!drawing_.isNull()) painter.drawImage(QPoint(0, 0), drawing_);
    }
}

const QImage& ClientArea::pictureLayer(QRgb background) {
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (!layerStale_ && layer_.size() == pixels && layer_.devicePixelRatio() == ratio &&
        layerBackground_ == background)
        return layer_;
    if (layer_.size() != pixels) layer_ = QImage(pixels, QImage::Format_RGB32);
    layer_.setDevicePixelRatio(ratio);
    layer_.fill(background);
    {
        QPainter painter(&layer_);
        painter.drawImage(QPoint(0, 0), picture_);
        if (!drawing_.isNull()) painter.drawImage(QPoint(0, 0), drawing_);
    }
    layerBackground_ = background;
    layerStale_ = false;
    return layer_;
}

void ClientArea::mousePressEvent(QMouseEvent* event) {
    // A primary press on a panel is the one the panel left to its parent:
    // the start of its drag.
    if (event->button() == Qt::LeftButton) {
        if (Panel* panel = panelAt(event->position())) {
            if (!dragged_) startDrag(panel, event->position());
            return;
        }
    }
    const QPointF p = pixelsToTwips(event->position());
    emit mouseDown(buttonCode(event->button()), shiftState(event->modifiers()), p.x(), p.y());
}

void ClientArea::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    readMoreOfPictureIfNeeded();
    emit resized();
}
