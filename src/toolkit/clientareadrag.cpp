// The client area's automatic drag of its panels (see clientarea.h).
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <vector>

#include "toolkit/clientarea.h"
#include "toolkit/panel.h"
#include "toolkit/planpalette.h"
#include "toolkit/twips.h"

namespace {

// The dashed rectangle that stands for the panel while it is dragged: a
// one-pixel white line under black dashes, no obstacle to the pointer. It is
// masked to its edge, so that showing or moving it repaints the edge, never
// the panels and background inside it. While the whole outline lies within
// the area, at a device pixel ratio of 1, the edge is whole pixels, every one
// of which it paints: then it is opaque, so that what lies under the edge is
// not painted either, and paints four sides drawn once for each size. Cut
// off by the area's edge, or at other ratios, where the line may fall
// between pixels, it paints as any widget does, over what lies under it.
class DragOutline : public QWidget {
public:
    explicit DragOutline(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }

    // `outline` and `bounds`, the area that cuts it off, in the parent's pixels.
    void place(const QRect& outline, const QRect& bounds) {
        const qreal ratio = devicePixelRatioF();
        if (outline.size() != size() || ratio != maskedForRatio_) {
            setMask(edgeOf(outline.size(), ratio));
            maskedForRatio_ = ratio;
            sides_.clear();
        }
        const bool opaque = ratio == 1 && bounds.contains(outline) &&
                            qint64(outline.width()) * outline.height() <= kMostPixelsDrawnAhead;
        if (opaque && sides_.empty()) drawSides(outline.size());
        const bool wasOpaque = testAttribute(Qt::WA_OpaquePaintEvent);
        setAttribute(Qt::WA_OpaquePaintEvent, opaque);
        // A move of an opaque widget copies its pixels along: those of an
        // outline that was cut off are not all there to copy.
        setGeometry(outline);
        if (opaque && !wasOpaque && isVisible()) update();
        if (isHidden()) show();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        if (!testAttribute(Qt::WA_OpaquePaintEvent)) {
            drawEdge(painter, rect());
            return;
        }
        for (const Side& side : sides_) painter.drawImage(side.at, side.pixels);
    }

private:
    // The sides are cut from the whole outline drawn once; beyond this many
    // pixels it is drawn as it is shown instead.
    static constexpr qint64 kMostPixelsDrawnAhead = 1 << 20;

    struct Side {
        QPoint at;
        QImage pixels;
    };

    // The pixels the edge covers: half the line's width, one pixel, lies
    // inside the rectangle, and at other ratios may reach into the next one.
    static QRegion edgeOf(QSize size, qreal ratio) {
        const int width = ratio == 1 ? 1 : 2;
        const QRect whole(QPoint(0, 0), size);
        QRegion edge(whole);
        edge -= whole.adjusted(width, width, -width, -width);
        return edge;
    }

    // Drawn whole, as the widget draws it when nothing cuts it off (a dashed
    // line cut off where it is drawn starts its dashes again there), then cut
    // into its top and bottom rows and the columns between them.
    void drawSides(QSize size) {
        QImage whole(size, QImage::Format_ARGB32_Premultiplied);
        if (whole.isNull()) return;
        whole.fill(Qt::transparent);
        QPainter painter(&whole);
        drawEdge(painter, whole.rect());
        painter.end();
        const int w = size.width(), h = size.height();
        for (const QRect& side : {QRect(0, 0, w, 1), QRect(0, h - 1, w, 1), QRect(0, 1, 1, h - 2),
                                  QRect(w - 1, 1, 1, h - 2)}) {
            if (!side.isEmpty()) sides_.push_back({side.topLeft(), whole.copy(side)});
        }
    }

    static void drawEdge(QPainter& painter, const QRect& whole) {
        const QRect edge = whole.adjusted(0, 0, -1, -1);
        painter.setPen(QPen(Qt::white, 1));
        painter.drawRect(edge);
        painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
        painter.drawRect(edge);
    }

    std::vector<Side> sides_;
    qreal maskedForRatio_ = 0;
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

// The outline and its label are made with the area and kept: making a
// widget at every press, or showing one in a window with a layout, which
// lays the window out again, cost more than the rest of a drag step.
void ClientArea::makeDragWidgets() {
    outline_ = new DragOutline(this);
    dragLabel_ = new DragLabel(this);
}

void ClientArea::startDrag(Panel* source, QPointF areaPixels) {
    dragged_ = source;
    grab_ = areaPixels - source->pos();
    dragging_ = true;
    // Above the panels, the label above the outline; panels raised since the
    // last drag may have come over them.
    const QObjectList& stacked = children();
    if (stacked.size() < 2 || stacked[stacked.size() - 2] != outline_ ||
        stacked.back() != dragLabel_) {
        outline_->raise();
        dragLabel_->raise();
    }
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

void ClientArea::placeOutline(const QRect& areaRect) {
    static_cast<DragOutline*>(outline_)->place(areaRect, rect());
    outlineRect_ = areaRect;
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
    dragLabel_->setText(text);
    // Below and right of the outline, or inside the area where that would
    // leave it.
    const QRect edge = outlineRect_;
    QPoint at(edge.left(), edge.bottom() + 1 + kLabelGap);
    if (at.y() + dragLabel_->height() > height())
        at.setY(edge.top() - kLabelGap - dragLabel_->height());
    at.setX(std::clamp(at.x(), 0, std::max(0, width() - dragLabel_->width())));
    at.setY(std::clamp(at.y(), 0, std::max(0, height() - dragLabel_->height())));
    dragLabel_->move(at);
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
