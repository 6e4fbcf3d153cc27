/*
 * Converts twip positions to a panel's local pixels and delivers them through sendEvent, so the
 * panel has handled each event before the call returns. Hovering and pressing measure from the
 * panel's inner corner, dragging and releasing from the client area.
 */
#include "pointer.h"

#include <QApplication>
#include <QMouseEvent>

#include "toolkit/panel.h"
#include "toolkit/twips.h"

namespace pointer {

namespace {

void send(QWidget& w, QEvent::Type type, QPointF at, Qt::MouseButton button,
          Qt::MouseButtons buttons) {
    QMouseEvent event(type, at, w.mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(&w, &event);
}

QPointF onPanel(const Panel& panel, double x, double y) {
    // Widget coordinates begin at the outer edge, so a sunken border is added while still in
    // twips.
    const double border = panel.borderStyle() == BorderStyle::Sunken ? Panel::kBorderTwips : 0;
    return QPointF(x + border, y + border) / kTwipsPerPixel;
}

// While the button is down the pressed panel holds the pointer, so the
// client area's points reach it in its own pixels.
QPointF fromArea(const Panel& panel, double x, double y) {
    return QPointF(x, y) / kTwipsPerPixel - panel.pos();
}

}  // namespace

void hover(Panel& panel, double x, double y) {
    send(panel, QEvent::MouseMove, onPanel(panel, x, y), Qt::NoButton, Qt::NoButton);
}

void press(Panel& panel, double x, double y) {
    send(panel, QEvent::MouseButtonPress, onPanel(panel, x, y), Qt::LeftButton, Qt::LeftButton);
}

void dragTo(Panel& panel, double x, double y) {
    send(panel, QEvent::MouseMove, fromArea(panel, x, y), Qt::NoButton, Qt::LeftButton);
}

void release(Panel& panel, double x, double y) {
    // Qt reports the buttons held after the event, so the released one is absent from the last
    // argument.
    send(panel, QEvent::MouseButtonRelease, fromArea(panel, x, y), Qt::LeftButton, Qt::NoButton);
}

}  // namespace pointer
