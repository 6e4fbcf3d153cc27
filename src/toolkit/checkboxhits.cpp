#include "toolkit/checkboxhits.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "toolkit/checkbox.h"

namespace {

// The device pixels of its window that `widget` is drawn over.
QRect deviceArea(const QWidget& widget, qreal ratio) {
    const QPointF topLeft = widget.mapTo(widget.window(), QPointF(0, 0));
    const QPointF bottomRight = topLeft + QPointF(widget.width(), widget.height());
    return QRect(QPoint(qRound(topLeft.x() * ratio), qRound(topLeft.y() * ratio)),
                 QPoint(qRound(bottomRight.x() * ratio) - 1, qRound(bottomRight.y() * ratio) - 1));
}

// The box in front at this device pixel, if what is in front there of the
// parent's children is a box.
CheckBox* boxAt(const QWidget& parent, QPoint pixel, qreal ratio) {
    const QObjectList& children = parent.children();
    for (auto child = children.crbegin(); child != children.crend(); ++child) {
        auto* widget = qobject_cast<QWidget*>(*child);
        if (!widget || !widget->isVisible() || widget->isWindow()) continue;
        if (deviceArea(*widget, ratio).contains(pixel)) return qobject_cast<CheckBox*>(widget);
    }
    return nullptr;
}

bool isPrimaryButtonEvent(const QEvent& event) {
    switch (event.type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
            return static_cast<const QMouseEvent&>(event).button() == Qt::LeftButton;
        case QEvent::MouseMove:
            return static_cast<const QMouseEvent&>(event).buttons().testFlag(Qt::LeftButton);
        default:
            return false;
    }
}

}  // namespace

CheckBoxHits::CheckBoxHits(QWidget* parent) : QObject(parent) {
    parent->installEventFilter(this);
}

void CheckBoxHits::watch(CheckBox* box) {
    QWidget* parent = box->parentWidget();
    if (!parent) return;
    auto* hits = parent->findChild<CheckBoxHits*>(QString(), Qt::FindDirectChildrenOnly);
    if (!hits) hits = new CheckBoxHits(parent);
    box->installEventFilter(hits);
}

QWidget* CheckBoxHits::parentWidget() const {
    return static_cast<QWidget*>(parent());
}

bool CheckBoxHits::eventFilter(QObject* watched, QEvent* event) {
    // Only what the window system reports: the copies given on below pass.
    if (!event->spontaneous() || !isPrimaryButtonEvent(*event)) return false;
    const auto* mouse = static_cast<const QMouseEvent*>(event);
    const bool press =
        event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    if (!press && !pressed_) return false;

    // The pointer in the window, with the fraction of a logical pixel that
    // the window-relative position keeps, and the device pixel at it: the
    // window system reports a pixel at its top left corner.
    auto* receiver = static_cast<QWidget*>(watched);
    const QPointF scene = mouse->scenePosition();
    const QPointF inWindow =
        receiver->mapTo(receiver->window(), mouse->position()) + scene - QPointF(scene.toPoint());
    const qreal ratio = receiver->devicePixelRatioF();
    const QPoint pixel = (inWindow * ratio).toPoint();

    CheckBox* target = press ? boxAt(*parentWidget(), pixel, ratio) : pressed_.data();
    if (press) pressed_ = target;
    if (event->type() == QEvent::MouseButtonRelease) pressed_.clear();
    if (!target) {
        // Over none of the boxes: a box passes it on to its parent.
        if (watched == parentWidget()) return false;
        event->ignore();
        return true;
    }
    // The box is given a point inside it exactly when the pixel is one it is
    // drawn over, so that its own test of what it covers holds.
    QPointF inBox(-1, -1);
    if (deviceArea(*target, ratio).contains(pixel)) {
        const QPointF offset = inWindow - target->mapTo(target->window(), QPointF(0, 0));
        inBox = QPointF(std::clamp(std::floor(offset.x()), 0.0, target->width() - 1.0),
                        std::clamp(std::floor(offset.y()), 0.0, target->height() - 1.0));
    }
    QMouseEvent copy(event->type(), inBox, mouse->scenePosition(), mouse->globalPosition(),
                     mouse->button(), mouse->buttons(), mouse->modifiers(),
                     mouse->pointingDevice());
    copy.setTimestamp(mouse->timestamp());
    QCoreApplication::sendEvent(target, &copy);
    event->accept();
    return true;
}
