// The client area's automatic drag of its panels (see clientarea.h).
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "toolkit/clientarea.h"
#include "toolkit/panel.h"
#include "toolkit/twips.h"

namespace {

// The dashed rectangle that stands for the panel while it is dragged.
class DragOutline : public QWidget {
public:
    explicit DragOutline(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QRect edge = rect().adjusted(0, 0, -1, -1);
        painter.setPen(QPen(Qt::white, 1));
        painter.drawRect(edge);
        painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
        painter.drawRect(edge);
    }
};

}  // namespace

void ClientArea::startDrag(Panel* source, QPointF areaPixels) {
    dragged_ = source;
    grab_ = areaPixels - source->pos();
    outline_ = new DragOutline(this);
    outline_->setGeometry(source->geometry());
    outline_->raise();
    outline_->show();
    draggedGone_ = connect(source, &QObject::destroyed, this, &ClientArea::cancelDrag);
    // Watches the whole application: the dragged panel's pointer events, and
    // Escape or a loss of activation wherever they arrive.
    qApp->installEventFilter(this);
    // A press is already a pass over the panel pressed, even if the pointer
    // never moves before the release.
    passOverPanelAt(areaPixels);
}

void ClientArea::dragTo(QPointF sourcePixels) {
    const QPointF p = dragged_->mapTo(this, sourcePixels);
    outline_->move((p - grab_).toPoint());
    passOverPanelAt(p);
}

void ClientArea::dropAt(QPointF sourcePixels) {
    Panel* source = dragged_;
    const QPointF p = source->mapTo(this, sourcePixels);
    Panel* target = panelAt(p);
    const bool background = !target && onBackground(p);
    // Ends the drag before the drop handlers run, so they see a panel at rest.
    endDrag();
    if (target) {
        target->deliverDrop(source, target->mapFrom(this, p));
    } else if (background) {
        const QPointF at = pixelsToTwips(p);
        emit dragDrop(source, at.x(), at.y());
    }
}

void ClientArea::cancelDrag() {
    if (outline_) endDrag();
}

void ClientArea::endDrag() {
    qApp->removeEventFilter(this);
    disconnect(draggedGone_);
    delete outline_;
    outline_ = nullptr;
    dragged_ = nullptr;
    over_ = nullptr;
}

void ClientArea::passOverPanelAt(QPointF areaPixels) {
    Panel* target = panelAt(areaPixels);
    if (over_ && over_ != target)
        over_->deliverDragOver(dragged_, over_->mapFrom(this, areaPixels), Panel::kDragLeave);
    if (target) {
        target->deliverDragOver(dragged_, target->mapFrom(this, areaPixels),
                                target == over_ ? Panel::kDragOver : Panel::kDragEnter);
    }
    over_ = target;
}

Panel* ClientArea::panelAt(QPointF areaPixels) const {
    if (!rect().contains(areaPixels.toPoint())) return nullptr;
    QWidget* w = childAt(areaPixels.toPoint());
    while (w && w->parentWidget() != this) w = w->parentWidget();
    return qobject_cast<Panel*>(w);
}

bool ClientArea::onBackground(QPointF areaPixels) const {
    return rect().contains(areaPixels.toPoint()) && !childAt(areaPixels.toPoint());
}

bool ClientArea::eventFilter(QObject* watched, QEvent* event) {
    if (!outline_) return false;
    if (watched == dragged_) {
        switch (event->type()) {
            case QEvent::MouseMove: {
                const auto* move = static_cast<QMouseEvent*>(event);
                // A release that never arrived (the grab went elsewhere)
                // ends the drag.
                if (move->buttons() & Qt::LeftButton)
                    dragTo(move->position());
                else
                    cancelDrag();
                return true;
            }
            case QEvent::MouseButtonRelease: {
                const auto* release = static_cast<QMouseEvent*>(event);
                if (release->button() == Qt::LeftButton) dropAt(release->position());
                return true;
            }
            // Other buttons pressed during the drag do nothing.
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
                return true;
            case QEvent::Hide:
                cancelDrag();
                return false;
            default:
                break;
        }
    }
    switch (event->type()) {
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
                cancelDrag();
                return true;
            }
            break;
        case QEvent::WindowDeactivate:
            if (watched == window()) cancelDrag();
            break;
        case QEvent::ApplicationDeactivate:
            cancelDrag();
            break;
        default:
            break;
    }
    return false;
}
