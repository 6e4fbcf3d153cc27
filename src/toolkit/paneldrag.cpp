/*
 * Runs one drag of a panel inside the client area, from construction at the press to a drop or a
 * cancellation. Each pointer position is mapped from the source panel to the area, where the panel
 * under it is looked up, told of the pass and remembered in over_. Drop and cancel both end in
 * finish(), which clears active_, so later calls to moveTo, dropAt and cancel do nothing.
 */
#include "toolkit/paneldrag.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QWidget>

#include "toolkit/clientarea.h"
#include "toolkit/panel.h"
#include "toolkit/twips.h"

namespace {

// The dashed rectangle that stands for the panel while it is dragged.
class DragOutline : public QWidget {
public:
    explicit DragOutline(QWidget* parent) : QWidget(parent) {
        // This also makes childAt skip the outline, which lies on top; otherwise panelAt and
        // onBackground would find it instead of what is under the pointer.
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

PanelDrag::PanelDrag(Panel& source, ClientArea& area, QPointF grab)
    : source_(source), area_(area), grab_(grab), outline_(new DragOutline(&area)) {
    outline_->setGeometry(source.geometry());
    outline_->raise();
    outline_->show();
    qApp->installEventFilter(this);
    // A press is already a pass over the panel pressed, even if the pointer
    // never moves before the release.
    overPanelAt(source.geometry().topLeft() + grab);
}

PanelDrag::~PanelDrag() {
    qApp->removeEventFilter(this);
    delete outline_;
}

void PanelDrag::moveTo(QPointF sourcePixels) {
    if (!active_) return;
    const QPointF p = source_.mapTo(&area_, sourcePixels);
    // With the panel at (40, 30) and a grab at (5, 5), a pointer at (55, 35) in the area puts the
    // outline at (50, 30).
    outline_->move((p - grab_).toPoint());
    overPanelAt(p);
}

void PanelDrag::dropAt(QPointF sourcePixels) {
    if (!active_) return;
    const QPointF p = source_.mapTo(&area_, sourcePixels);
    Panel* target = panelAt(p);
    const bool background = !target && onBackground(p);
    // The drag ends before the drop is announced, so finished comes before dragDrop. A slot on
    // finished must not delete this object directly: source_ and area_ are still read below.
    finish();
    if (target) {
        const QPointF inner = target->innerPointFromPixels(target->mapFrom(&area_, p));
        emit target->dragDrop(&source_, inner.x(), inner.y());
    } else if (background) {
        const QPointF at = pixelsToTwips(p);
        emit area_.dragDrop(&source_, at.x(), at.y());
    }
}

void PanelDrag::cancel() {
    if (!active_) return;
    finish();
}

void PanelDrag::finish() {
    active_ = false;
    outline_->hide();
    qApp->removeEventFilter(this);
    emit finished();
}

void PanelDrag::overPanelAt(QPointF areaPixels) {
    Panel* target = panelAt(areaPixels);
    // Going from one panel to another sends kLeave to the old one first, then kEnter to the new
    // one; the next move there sends kOver.
    if (over_ && over_ != target) {
        const QPointF inner = over_->innerPointFromPixels(over_->mapFrom(&area_, areaPixels));
        emit over_->dragOver(&source_, inner.x(), inner.y(), kLeave);
    }
    if (target) {
        const QPointF inner = target->innerPointFromPixels(target->mapFrom(&area_, areaPixels));
        emit target->dragOver(&source_, inner.x(), inner.y(), target == over_ ? kOver : kEnter);
    }
    over_ = target;
}

Panel* PanelDrag::panelAt(QPointF areaPixels) const {
    if (!area_.rect().contains(areaPixels.toPoint())) return nullptr;
    // childAt gives the deepest widget, so climb to the area's direct child; anything but a Panel
    // there yields null.
    QWidget* w = area_.childAt(areaPixels.toPoint());
    while (w && w->parentWidget() != &area_) w = w->parentWidget();
    return qobject_cast<Panel*>(w);
}

bool PanelDrag::onBackground(QPointF areaPixels) const {
    return area_.rect().contains(areaPixels.toPoint()) && !area_.childAt(areaPixels.toPoint());
}

bool PanelDrag::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
                cancel();
                return true;
            }
            break;
        case QEvent::WindowDeactivate:
            // The filter sits on the application and sees events of every window, so only the
            // area's own window counts.
            if (watched == area_.window()) cancel();
            break;
        case QEvent::ApplicationDeactivate:
            cancel();
            break;
        default:
            break;
    }
    return false;
}
