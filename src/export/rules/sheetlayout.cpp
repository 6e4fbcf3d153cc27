#include "export/rules/sheetlayout.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr double kTwipsPerMm = 1440 / 25.4;

// What the plan and the title block need, laid out side by side or one
// above the other, at `scale`.
QSizeF contentSize(const QSizeF& plan, const QSizeF& title, bool beside, double scale) {
    const QSizeF scaled = plan * scale;
    if (beside)
        return {scaled.width() + kSheetGap + title.width(),
                std::max(scaled.height(), title.height())};
    return {std::max(scaled.width(), title.width()), scaled.height() + kSheetGap + title.height()};
}

// The largest scale at which the plan and the title block fit `room`, or 0
// when the title block alone does not.
double fittingScale(const QSizeF& plan, const QSizeF& title, bool beside, const QSizeF& room) {
    const double w = std::max(plan.width(), 1.0);
    const double h = std::max(plan.height(), 1.0);
    if (beside) {
        if (title.width() + kSheetGap >= room.width() || title.height() > room.height()) return 0;
        return std::min((room.width() - title.width() - kSheetGap) / w, room.height() / h);
    }
    if (title.width() > room.width() || title.height() + kSheetGap >= room.height()) return 0;
    return std::min(room.width() / w, (room.height() - title.height() - kSheetGap) / h);
}

// The plan at `origin`, the title block beside or below it.
SheetLayout place(const QRectF& sheet, QPointF origin, const QSizeF& plan, bool beside,
                  double scale) {
    SheetLayout layout;
    layout.sheet = sheet;
    layout.planScale = scale;
    layout.planArea = QRectF(origin, plan * scale);
    layout.titleBlock = beside ? QPointF(layout.planArea.right() + kSheetGap, origin.y())
                               : QPointF(origin.x(), layout.planArea.bottom() + kSheetGap);
    return layout;
}

}  // namespace

QSizeF paperSize(Paper paper) {
    if (paper == Paper::Letter) return {8.5 * 1440, 11 * 1440};
    return {210 * kTwipsPerMm, 297 * kTwipsPerMm};
}

Paper paperForSize(int widthMm, int heightMm) {
    const int shorter = std::min(widthMm, heightMm);
    const int longer = std::max(widthMm, heightMm);
    return shorter == 216 && longer == 279 ? Paper::Letter : Paper::A4;
}

double standardScaleAtMost(double fit) {
    if (!(fit < 1)) return 1;
    static constexpr std::array<double, 10> kSteps{1, 1.25, 1.5, 2, 2.5, 3, 4, 5, 6, 8};
    // Bounded: below 1 : 10^9 a plan is a speck whatever the scale.
    for (double decade = 1; decade <= 1e9; decade *= 10) {
        for (double step : kSteps) {
            const double scale = 1 / (step * decade);
            if (scale <= fit * (1 + 1e-12)) return scale;
        }
    }
    return 1e-10;
}

SheetLayout unboundedSheet(const QRectF& planExtent, const QSizeF& titleBlock) {
    const bool beside = planExtent.height() > planExtent.width();
    const QSizeF content = contentSize(planExtent.size(), titleBlock, beside, 1);
    const QRectF sheet(planExtent.topLeft() - QPointF(kSheetMargin, kSheetMargin),
                       content + QSizeF(2 * kSheetMargin, 2 * kSheetMargin));
    return place(sheet, planExtent.topLeft(), planExtent.size(), beside, 1);
}

SheetLayout pageSheet(const QRectF& planExtent, const QSizeF& titleBlock, Paper paper) {
    const QSizeF portrait = paperSize(paper);
    SheetLayout best;
    double bestScale = -1;
    for (const bool landscape : {false, true}) {
        const QSizeF page = landscape ? portrait.transposed() : portrait;
        const QSizeF room = page - QSizeF(2 * kSheetMargin, 2 * kSheetMargin);
        for (const bool beside : {false, true}) {
            const double fit = fittingScale(planExtent.size(), titleBlock, beside, room);
            if (!(fit > 0)) continue;
            const double scale = standardScaleAtMost(fit);
            if (scale <= bestScale) continue;
            bestScale = scale;
            // The content is centred on the page.
            const QSizeF content = contentSize(planExtent.size(), titleBlock, beside, scale);
            const QPointF origin((page.width() - content.width()) / 2,
                                 (page.height() - content.height()) / 2);
            best = place(QRectF(QPointF(0, 0), page), origin, planExtent.size(), beside, scale);
            best.landscape = landscape;
        }
    }
    if (bestScale < 0) {
        // A title block larger than the page: the page is given anyway, the
        // plan as small as the series goes.
        best = place(QRectF(QPointF(0, 0), portrait), QPointF(kSheetMargin, kSheetMargin),
                     planExtent.size(), false, standardScaleAtMost(0));
    }
    return best;
}

double scaleBarLength(double scale, double room) {
    if (!(scale > 0) || !(room > 0)) return 0;
    const double longest = room / scale;
    double length = std::pow(10.0, std::floor(std::log10(longest)));
    for (double step : {5.0, 2.0, 1.0}) {
        if (length * step <= longest) return length * step;
    }
    return length;
}
