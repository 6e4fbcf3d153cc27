// The client area's automatic drag of its panels (see clientarea.h).
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "toolkit/clientarea.h"
#include "toolkit/panel.h"
#include "toolkit/planpalette.h"
#include "toolkit/twips.h"

namespace {

// The dashed rectangle that stands for the panel while it is dragged. It
// covers only the part of the rectangle within `bounds` (the client area, in
// its parent's coordinates), as a child of the area would be cut off.
class DragOutline : public QWidget {
public:
    explicit DragOutline(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }

    void place(const QRect& outline, const QRect& bounds) {
        outline_ = outline;
        const QRect shown = outline & bounds;
        if (shown.isEmpty()) {
            hide();
            return;
        }
        setGeometry(shown);
        // A move repaints an uncut outline by itself; a cut one shows
        // another part of the rectangle.
        if (shown != outline) update();
        if (isHidden()) show();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QRect edge = outline_.translated(-pos()).adjusted(0, 0, -1, -1);
        painter.setPen(QPen(Qt::white, 1));
        painter.drawRect(edge);
        painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
        painter.drawRect(edge);
    }

private:
    QRect outline_;
};

}  // namespace

// The landing position beside the outline: small, in the plan's colours, in
// a thin box, and no obstacle to the pointer, as the outline is none. It
// draws its one line of text itself: a QLabel lays itself out anew and tells
// the accessibility layer at every change, which the pointer's moves made
// cost more than the rest of the drag.
class DragLabel : public QWidget {
public:
    explicit DragLabel(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_OpaquePaintEvent);
        QFont small = font();
        small.setPointSizeF(small.pointSizeF() * 0.85);
        setFont(small);
        hide();
    }

    const QString& text() const { return text_; }
    void setText(const QString& text) {
        if (text == text_) return;
        text_ = text;
        const QFontMetrics metrics(font());
        resize(metrics.horizontalAdvance(text_) + 2 * kPadding, metrics.height() + 2 * kPadding);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QPalette& palette = planPalette();
        painter.fillRect(rect(), palette.color(QPalette::Window));
        painter.setPen(palette.color(QPalette::WindowText));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        painter.drawText(rect(), Qt::AlignCenter, text_);
    }

private:
    static constexpr int kPadding = 2;
    QString text_;
};

namespace {

// Pixels between the outline and its label.
constexpr int kLabelGap = 3;

}  // namespace

void ClientArea::setDragLabelText(DragLabelText text) {
    dragLabelText_ = std::move(text);
}

// The outline and its label are made on the first drag and kept: making and
// destroying a widget at every press cost more than the rest of a drag step.
// They are the window's own, above this area, so that this area's children
// are its panels alone, in the order they are stacked, whether or not a drag
// ever ran. An area that is a window of its own holds them itself.
void ClientArea::startDrag(Panel* source, QPointF areaPixels) {
    dragged_ = source;
    grab_ = areaPixels - source->pos();
    if (!outline_) {
        outline_ = new DragOutline(window());
        dragLabel_ = new DragLabel(window());
    }
    dragging_ = true;
    outline_->raise();
    dragLabel_->raise();
    // The label comes with the first move: a click, which drops the panel
    // where it lies, shows none.
    placeOutline(source->geometry());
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
    placeOutline(QRect((p - grab_).toPoint(), dragged_->size()));
    passOverPanelAt(p);
    showDragLabel(p);
}

// The label tells where the drop at `areaPixels` would put the panel, as the
// one who handles the drop works it out; nothing where a drop does nothing.
// Where this area lies in the window that holds the outline and the label.
QPoint ClientArea::dragHostOffset() const {
    return window() == this ? QPoint(0, 0) : mapTo(window(), QPoint(0, 0));
}

void ClientArea::placeOutline(const QRect& areaRect) {
    const QPoint offset = dragHostOffset();
    static_cast<DragOutline*>(outline_)->place(areaRect.translated(offset), QRect(offset, size()));
    outlineRect_ = areaRect;
}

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
    dragLabel_->setText(text);
    // Below and right of the outline, or inside the area where that would
    // leave it.
    const QRect edge = outlineRect_;
    QPoint at(edge.left(), edge.bottom() + 1 + kLabelGap);
    if (at.y() + dragLabel_->height() > height())
        at.setY(edge.top() - kLabelGap - dragLabel_->height());
    at.setX(std::clamp(at.x(), 0, std::max(0, width() - dragLabel_->width())));
    at.setY(std::clamp(at.y(), 0, std::max(0, height() - dragLabel_->height())));
    dragLabel_->move(at + dragHostOffset());
    if (dragLabel_->isHidden()) dragLabel_->show();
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

std::optional<QString> ClientArea::shownDragLabel() const {
    if (!dragLabel_ || !dragLabel_->isVisible()) return std::nullopt;
    return dragLabel_->text();
}
