#include "export/plandrawing.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "export/rules/titleblock.h"
#include "toolkit/planpalette.h"
#include "toolkit/sunkenedge.h"
#include "toolkit/textcontrast.h"
#include "toolkit/twips.h"
#include "window/form1.h"

namespace {

// The outline's walls are 3 pixels wide on their centre lines, with round
// ends.
constexpr double kWallTwips = LineShape::kWidthPixels * kTwipsPerPixel;
// A grid line is a pixel wide, as on the screen.
constexpr double kGridLineTwips = kTwipsPerPixel;
// The space between an object's edge and its labels.
constexpr double kLabelPadding = 15;

QColor ink() {
    return toQColor(kButtonTextColour, planPalette());
}

// A font `points` large in twips, for painters whose units are twips.
QFont fontInTwips(QFont font, double points) {
    font.setPixelSize(static_cast<int>(std::lround(points * 20)));
    return font;
}

// The panels in the window's stacking order, back to front.
std::vector<int> stackingOrder(const Form1& form) {
    std::vector<int> order;
    for (const QObject* child : form.clientArea().children()) {
        for (int i = 0; i < Form1::kObjectCount; ++i) {
            if (child == form.Picture1[i]) order.push_back(i);
        }
    }
    return order;
}

// The farthest a plan reaches, in twips: as far as the window paints its
// walls (a million pixels), so that sizes beyond what any file or picture
// can hold never reach the painter.
constexpr double kFarthest = (1 << 20) * kTwipsPerPixel;

double withinReach(double twips) {
    return std::isfinite(twips) ? std::clamp(twips, -kFarthest, kFarthest) : 0;
}

QRectF panelRect(const Panel& panel) {
    const TwipsGeometry& g = panel.twips();
    return QRectF(QPointF(withinReach(g.left()), withinReach(g.top())),
                  QPointF(withinReach(g.left() + g.width()), withinReach(g.top() + g.height())));
}

}  // namespace

QRectF PlanDrawing::room() const {
    return QRectF(QPointF(withinReach(form_.Line3->x1()), withinReach(form_.Line4->y1())),
                  QPointF(withinReach(form_.Line1->x1()), withinReach(form_.Line2->y1())))
        .normalized();
}

QRectF PlanDrawing::extent() const {
    QRectF shown = room();
    for (int i = 0; i < Form1::kObjectCount; ++i) {
        if (!form_.Picture1[i]->isHidden()) shown |= panelRect(*form_.Picture1[i]);
    }
    // Out to whole pixels of the window, so that a PNG's pixels are the
    // window's and a one-pixel line stays one pixel.
    const double reach = kWallTwips / 2 + kTwipsPerPixel;
    const auto down = [](double v) { return std::floor(v / kTwipsPerPixel) * kTwipsPerPixel; };
    const auto up = [](double v) { return std::ceil(v / kTwipsPerPixel) * kTwipsPerPixel; };
    return QRectF(
        QPointF(down(withinReach(shown.left()) - reach), down(withinReach(shown.top()) - reach)),
        QPointF(up(withinReach(shown.right()) + reach), up(withinReach(shown.bottom()) + reach)));
}

void PlanDrawing::paint(QPainter& painter) const {
    painter.save();
    painter.setClipRect(extent());
    paintFloor(painter);
    if (form_.m_pict->checkMark()) paintPicture(painter);
    if (form_.m_grid->checkMark()) paintGrid(painter);
    if (form_.m_outline->checkMark()) paintOutline(painter);
    for (int i : stackingOrder(form_)) {
        if (form_.Picture1[i]->isHidden()) continue;
        paintObject(painter, i);
        paintLabel(painter, i);
    }
    painter.restore();
}

void PlanDrawing::paintFloor(QPainter& painter) const {
    painter.fillRect(room(), toQColor(form_.clientArea().backgroundColour(), planPalette()));
}

// Unscaled from the window's top-left corner: a pixel of the picture is a
// pixel of the window. Only what the extent shows is kept.
void PlanDrawing::paintPicture(QPainter& painter) const {
    const QImage& picture = form_.clientArea().picture();
    if (picture.isNull()) return;
    const QRectF pictureTwips(0, 0, picture.width() * kTwipsPerPixel,
                              picture.height() * kTwipsPerPixel);
    const QRectF shown = pictureTwips & extent();
    if (shown.isEmpty()) return;
    const QRect pixels(QPoint(static_cast<int>(std::floor(shown.left() / kTwipsPerPixel)),
                              static_cast<int>(std::floor(shown.top() / kTwipsPerPixel))),
                       QPoint(static_cast<int>(std::ceil(shown.right() / kTwipsPerPixel)) - 1,
                              static_cast<int>(std::ceil(shown.bottom() / kTwipsPerPixel)) - 1));
    const QRect kept = pixels & picture.rect();
    painter.drawImage(QRectF(kept.left() * kTwipsPerPixel, kept.top() * kTwipsPerPixel,
                             kept.width() * kTwipsPerPixel, kept.height() * kTwipsPerPixel),
                      picture.copy(kept));
}

// Lines every `gridrange` twips from the window's corner, across the window
// as it draws them, each a pixel wide. Spacings finer than a pixel give a
// line on every pixel, as the window fills every pixel then.
void PlanDrawing::paintGrid(QPainter& painter) const {
    const double spacing = form_.gridrange;
    if (!(spacing > 0)) return;
    const double step = std::max(spacing, kTwipsPerPixel);
    const QRectF area = QRectF(0, 0, form_.clientWidth(), form_.clientHeight()) & extent();
    if (area.isEmpty()) return;
    QList<QLineF> lines;
    const auto first = [step](double from) { return std::ceil(from / step) * step; };
    for (double x = first(area.left()); x <= area.right(); x += step)
        lines.append(
            QLineF(x + kGridLineTwips / 2, area.top(), x + kGridLineTwips / 2, area.bottom()));
    for (double y = first(area.top()); y <= area.bottom(); y += step)
        lines.append(
            QLineF(area.left(), y + kGridLineTwips / 2, area.right(), y + kGridLineTwips / 2));
    painter.save();
    painter.setPen(QPen(ink(), kGridLineTwips, Qt::SolidLine, Qt::FlatCap));
    painter.drawLines(lines);
    painter.restore();
}

void PlanDrawing::paintOutline(QPainter& painter) const {
    painter.save();
    painter.setPen(QPen(ink(), kWallTwips, Qt::SolidLine, Qt::RoundCap));
    for (const LineShape* wall : {form_.Line1, form_.Line2, form_.Line3, form_.Line4}) {
        if (wall->isVisible())
            painter.drawLine(QLineF(withinReach(wall->x1()), withinReach(wall->y1()),
                                    withinReach(wall->x2()), withinReach(wall->y2())));
    }
    painter.restore();
}

// As the panel shows itself: its background, its ellipse, its sunken edge.
// A background in the window's own colour (an ellipse's) is the floor, and
// shows only inside the room.
void PlanDrawing::paintObject(QPainter& painter, int index) const {
    const Panel& panel = *form_.Picture1[index];
    const QRectF rect = panelRect(panel);
    const QColor background = toQColor(panel.backgroundColour(), planPalette());
    if (panel.backgroundColour() == form_.clientArea().backgroundColour())
        painter.fillRect(rect & room(), background);
    else
        painter.fillRect(rect, background);

    const double border = panel.borderStyle() == BorderStyle::Sunken ? Panel::kBorderTwips : 0;
    const QRectF inner(rect.left() + border, rect.top() + border, panel.innerWidth(),
                       panel.innerHeight());
    painter.save();
    painter.setClipRect(inner, Qt::IntersectClip);
    panel.paintEllipsesInTwips(painter, inner.topLeft(), kTwipsPerPixel);
    painter.restore();
    if (border > 0) {
        painter.save();
        painter.translate(rect.topLeft());
        drawSunkenEdgeInTwips(painter, rect.size(), planPalette());
        painter.restore();
    }
}

// The object's name in its top-left corner, as a caption, and its size in
// its bottom-left corner when it fits there, the two lines leaving the
// object's middle clear; in
// black or white, whichever reads better on the object.
void PlanDrawing::paintLabel(QPainter& painter, int index) const {
    const Panel& panel = *form_.Picture1[index];
    const QRectF rect = panelRect(panel);
    const double border = panel.borderStyle() == BorderStyle::Sunken ? Panel::kBorderTwips : 0;
    const QRectF inner = rect.adjusted(border + kLabelPadding, border + kLabelPadding,
                                       -border - kLabelPadding, -border - kLabelPadding);
    // A box's colour, or the floor in the corner of an ellipse.
    const QColor ground = toQColor(panel.backgroundColour(), planPalette());
    const QFont font = fontInTwips(panel.font(), panel.font().pointSizeF());
    const QFontMetricsF metrics(font);
    const QString name = form_.Text1[index]->text();
    const QString size = sizeLabel(form_.Text2[index]->text(), form_.Text3[index]->text());
    const bool sizeFits =
        2 * metrics.height() < inner.height() && metrics.horizontalAdvance(size) <= inner.width();

    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.setFont(font);
    painter.setPen(legibleTextColour(ground, Qt::black, Qt::white));
    painter.drawText(QPointF(inner.left(), inner.top() + metrics.ascent()), name);
    if (sizeFits) painter.drawText(QPointF(inner.left(), inner.bottom() - metrics.descent()), size);
    painter.restore();
}
