// The client area's automatic drag of its panels (see clientarea.h).
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "toolkit/clientarea.h"
#include "toolkit/panel.h"
#include "toolkit/planpalette.h"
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

// The landing position beside the outline: small, in the plan's colours,
// and no obstacle to the pointer, as the outline is none.
QLabel* newDragLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->setPalette(planPalette());
    label->setAutoFillBackground(true);
    label->setFrameShape(QFrame::Box);
    label->setMargin(1);
    QFont font = label->font();
    font.setPointSizeF(font.pointSizeF() * 0.85);
    label->setFont(font);
    label->hide();
    return label;
}

// Pixels between the outline and its label.
constexpr int kLabelGap = 3;

}  // namespace

void ClientArea::setDragLabelText(DragLabelText text) {
    dragLabelText_ = std::move(text);
}

// The outline and its label are made on the first drag and kept: making and
// destroying a widget at every press cost more than the rest of a drag step.
// They lie on a layer of the window's own over this area, shown only while a
// drag lasts, so that this area's children are its panels alone, in the
// order they are stacked, whether or not a drag ever ran. An area that is a
// window of its own holds them itself.
void ClientArea::startDrag(Panel* source, QPointF areaPixels) {
    dragged_ = source;
    grab_ = areaPixels - source->pos();
    if (!outline_) {
        QWidget* host = this;
        if (window() != this) {
            dragLayer_ = new QWidget(window());
            dragLayer_->setAttribute(Qt::WA_TransparentForMouseEvents);
            dragLayer_->setAttribute(Qt::WA_NoSystemBackground);
            host = dragLayer_;
        }
        outline_ = new DragOutline(host);
        dragLabel_ = newDragLabel(host);
    }
    dragging_ = true;
    if (dragLayer_) {
        dragLayer_->setGeometry(QRect(mapTo(window(), QPoint(0, 0)), size()));
        dragLayer_->raise();
        dragLayer_->show();
    }
    outline_->setGeometry(source->geometry());
    outline_->raise();
    outline_->show();
    showDragLabel(areaPixels);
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
    showDragLabel(p);
}

// The label tells where the drop at `areaPixels` would put the panel, as the
// one who handles the drop works it out; nothing where a drop does nothing.
void ClientArea::showDragLabel(QPointF areaPixels) {
    Panel* target = panelAt(areaPixels);
    QString text;
    if (dragLabelText_ && (target || onBackground(areaPixels))) {
        text = target ? dragLabelText_(
                            target, target->innerPointFromPixels(target->mapFrom(this, areaPixels)))
                      : dragLabelText_(nullptr, pixelsToTwips(areaPixels));
    }
    if (text.isEmpty()) {
        dragLabel_->hide();
        return;
    }
    if (text != dragLabel_->text()) {
        dragLabel_->setText(text);
        dragLabel_->adjustSize();
    }
    // Below and right of the outline, or inside the area where that would
    // leave it.
    const QRect edge = outline_->geometry();
    QPoint at(edge.left(), edge.bottom() + 1 + kLabelGap);
    if (at.y() + dragLabel_->height() > height())
        at.setY(edge.top() - kLabelGap - dragLabel_->height());
    at.setX(std::clamp(at.x(), 0, std::max(0, width() - dragLabel_->width())));
    at.setY(std::clamp(at.y(), 0, std::max(0, height() - dragLabel_->height())));
    dragLabel_->move(at);
    dragLabel_->raise();
    dragLabel_->show();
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
    if (dragging_) endDrag();
}

void ClientArea::endDrag() {
    qApp->removeEventFilter(this);
    disconnect(draggedGone_);
    dragging_ = false;
    outline_->hide();
    dragLabel_->hide();
    if (dragLayer_) dragLayer_->hide();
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
    if (!dragging_) return false;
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
