#include "toolkit/clientarea.h"

#include <QFileInfo>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "toolkit/lineshape.h"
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

}  // namespace

ClientArea::ClientArea(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

double ClientArea::widthTwips() const { return pixelsToTwips(width()); }
double ClientArea::heightTwips() const { return pixelsToTwips(height()); }

void ClientArea::setBackgroundColour(ColourValue colour) {
    background_ = colour;
    clearDrawing();
}

bool ClientArea::loadPicture(const QString& fileName) {
    // Only regular files: a device or a pipe could block or never end.
    if (!QFileInfo(fileName).isFile()) return false;
    QImageReader reader(fileName);
    reader.setAutoTransform(true);
    QImage image = reader.read();
    if (image.isNull()) return false;
    picture_ = std::move(image);
    update();
    return true;
}

void ClientArea::clearPicture() {
    picture_ = QImage();
    update();
}

void ClientArea::drawLine(double x1, double y1, double x2, double y2) {
    growDrawingToFit();
    QPainter painter(&drawing_);
    painter.setPen(QPen(toQColor(kButtonTextColour), 1));
    painter.drawLine(QPoint(twipsToPixels(x1), twipsToPixels(y1)),
                     QPoint(twipsToPixels(x2), twipsToPixels(y2)));
    update();
}

void ClientArea::clearDrawing() {
    drawing_ = QImage();
    update();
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
    const QSize logical = drawing_.isNull()
                              ? needed
                              : needed.expandedTo(drawing_.deviceIndependentSize().toSize());
    QImage grown(logical * ratio, QImage::Format_ARGB32_Premultiplied);
    grown.setDevicePixelRatio(ratio);
    grown.fill(Qt::transparent);
    if (!drawing_.isNull()) {
        QPainter painter(&grown);
        painter.drawImage(QPoint(0, 0), drawing_);
    }
    drawing_ = std::move(grown);
}

void ClientArea::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), toQColor(background_));
    if (!picture_.isNull()) painter.drawImage(QPoint(0, 0), picture_);
    if (!drawing_.isNull()) painter.drawImage(QPoint(0, 0), drawing_);

    QPen pen(toQColor(kButtonTextColour), LineShape::kWidthPixels);
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    for (const LineShape* line : lines_) {
        if (!line->isVisible()) continue;
        painter.drawLine(paintablePoint(line->x1(), line->y1()),
                         paintablePoint(line->x2(), line->y2()));
    }
}

void ClientArea::mousePressEvent(QMouseEvent* event) {
    const QPointF p = pixelsToTwips(event->position());
    emit mouseDown(buttonCode(event->button()), shiftState(event->modifiers()), p.x(), p.y());
}

void ClientArea::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    emit resized();
}
