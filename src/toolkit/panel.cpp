#include "toolkit/panel.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "toolkit/planpalette.h"
#include "toolkit/shiftstate.h"
#include "toolkit/sunkenedge.h"
#include "toolkit/twips.h"

Panel::Panel(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

double Panel::innerWidth() const {
    return std::max(0.0, twips_.width() - 2 * borderTwips());
}
double Panel::innerHeight() const {
    return std::max(0.0, twips_.height() - 2 * borderTwips());
}

void Panel::setBackgroundColour(ColourValue colour) {
    background_ = colour;
    clearDrawing();
}

void Panel::setTag(const QString& tag) {
    if (tag == tag_) return;
    tag_ = tag;
    emit tagChanged();
}

void Panel::setBorderStyle(BorderStyle style) {
    border_ = style;
    update();
}

void Panel::clearDrawing() {
    items_.clear();
    currentX_ = currentY_ = 0;
    update();
}

void Panel::setTextPosition(double x, double y) {
    currentX_ = x;
    currentY_ = y;
}

bool Panel::drawEllipse(double x, double y, double radius, double aspect) {
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(radius) || !std::isfinite(aspect))
        return false;
    const double halfWidth = aspect < 1 ? radius : radius / aspect;
    const double halfHeight = aspect < 1 ? radius * aspect : radius;
    if (!(halfWidth > 0) || !(halfHeight > 0)) return false;
    items_.push_back(Ellipse{x, y, halfWidth, halfHeight, fillStyle_, fill_});
    update();
    return true;
}

void Panel::printText(const QString& text) {
    items_.push_back(Text{currentX_, currentY_, text});
    currentX_ = 0;
    currentY_ += pixelsToTwips(fontMetrics().height());
    update();
}

void Panel::paintEvent(QPaintEvent*) {
    const QPalette& colours = planPalette();
    QPainter painter(this);
    painter.fillRect(rect(), toQColor(background_, colours));

    // A box without its caption has nothing retained to draw.
    if (!items_.empty()) {
        painter.save();
        const double border = borderTwips() / kTwipsPerPixel;
        painter.translate(border, border);
        painter.setClipRect(
            QRectF(0, 0, innerWidth() / kTwipsPerPixel, innerHeight() / kTwipsPerPixel));
        const QColor ink = toQColor(kButtonTextColour, colours);
        painter.setPen(ink);
        painter.setFont(font());
        const double ascent = fontMetrics().ascent();
        for (const auto& item : items_) {
            if (const auto* e = std::get_if<Ellipse>(&item)) {
                painter.setBrush(e->fillStyle == FillStyle::Solid
                                     ? QBrush(toQColor(e->fill, colours))
                                     : QBrush(Qt::NoBrush));
                const QPointF centre(e->x / kTwipsPerPixel, e->y / kTwipsPerPixel);
                painter.drawEllipse(centre, e->halfWidth / kTwipsPerPixel,
                                    e->halfHeight / kTwipsPerPixel);
            } else if (const auto* t = std::get_if<Text>(&item)) {
                painter.drawText(QPointF(t->x / kTwipsPerPixel, t->y / kTwipsPerPixel + ascent),
                                 t->text);
            }
        }
        painter.restore();
    }
    // Last, so that on a scaled screen the edge keeps its whole width where
    // it reaches a little into the inner area.
    if (border_ == BorderStyle::Sunken)
        drawSunkenEdge(painter, size(), devicePixelRatioF(), colours);
}

void Panel::paintEllipsesInTwips(QPainter& painter, QPointF inner, double penTwips) const {
    const QPalette& colours = planPalette();
    painter.save();
    painter.setPen(QPen(toQColor(kButtonTextColour, colours), penTwips));
    for (const auto& item : items_) {
        if (const auto* e = std::get_if<Ellipse>(&item)) {
            painter.setBrush(e->fillStyle == FillStyle::Solid ? QBrush(toQColor(e->fill, colours))
                                                              : QBrush(Qt::NoBrush));
            painter.drawEllipse(inner + QPointF(e->x, e->y), e->halfWidth, e->halfHeight);
        }
    }
    painter.restore();
}

QPointF Panel::innerPointFromPixels(QPointF widgetPixels) const {
    return pixelsToTwips(widgetPixels) - QPointF(borderTwips(), borderTwips());
}

void Panel::deliverDragOver(Panel* source, QPointF widgetPixels, int state) {
    const QPointF p = innerPointFromPixels(widgetPixels);
    emit dragOver(source, p.x(), p.y(), state);
}

void Panel::deliverDrop(Panel* source, QPointF widgetPixels) {
    const QPointF p = innerPointFromPixels(widgetPixels);
    emit dragDrop(source, p.x(), p.y());
}

// While the panel is dragged the client area takes its pointer events, so
// these see only a panel at rest.
void Panel::mouseMoveEvent(QMouseEvent* event) {
    reportMove(event->position(), event->buttons(), event->modifiers());
}

void Panel::reportMove(QPointF widgetPixels, Qt::MouseButtons buttons, Qt::KeyboardModifiers mods) {
    lastMove_ = widgetPixels;
    const QPointF p = innerPointFromPixels(widgetPixels);
    emit mouseMove(buttonCode(buttons), shiftState(mods), p.x(), p.y());
}

void Panel::leaveEvent(QEvent* event) {
    lastMove_.reset();
    QWidget::leaveEvent(event);
}

void Panel::mousePressEvent(QMouseEvent* event) {
    // A press where the pointer was never seen to move (a touch, a pen, a
    // pointer warped onto the panel) is first reported as a move there, as
    // the pointer always arrives somewhere before it presses.
    if (lastMove_ != event->position()) {
        reportMove(event->position(), event->buttons() & ~event->button(), event->modifiers());
    }
    if (event->button() == Qt::LeftButton) {
        // The primary button starts the drag at once; it is not a press. Left
        // unaccepted, it goes on to the parent, whose drag it is.
        event->ignore();
        return;
    }
    event->accept();
    const QPointF p = innerPointFromPixels(event->position());
    emit mouseDown(buttonCode(event->button()), shiftState(event->modifiers()), p.x(), p.y());
}

void Panel::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
}
