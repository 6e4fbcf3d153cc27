#pragma once

#include <QRectF>
#include <QSizeF>

// Where the plan and its title block go on an exported sheet. All lengths
// are twips: on the sheet, 1440 to the inch as printed; on the plan, the
// window's twips.
struct SheetLayout {
    // The whole sheet, in sheet twips. A page starts at (0, 0); a sheet
    // without a page (SVG, PNG) is placed so that the plan keeps the
    // window's coordinates.
    QRectF sheet;
    // Where the plan's extent lands on the sheet.
    QRectF planArea;
    // Sheet twips per plan twips: 1 is true size, below 1 scaled down.
    double planScale = 1;
    // The title block's top-left corner on the sheet.
    QPointF titleBlock;
    // A page turned on its side.
    bool landscape = false;
};

// The space left around the plan and the title block, and between them.
inline constexpr double kSheetMargin = 720;  // half an inch
inline constexpr double kSheetGap = 360;

// The paper sizes a PDF is laid out on, portrait, in twips.
enum class Paper { A4, Letter };
QSizeF paperSize(Paper paper);
// Letter for the paper sizes of the countries that use it (216 × 279 mm,
// as the locale gives it), A4 for every other.
Paper paperForSize(int widthMm, int heightMm);

// The largest scale that is at most `fit` from the series architects' scale
// rulers carry: 1, then 1 : 1.25, 1 : 1.5, 1 : 2, 1 : 2.5, 1 : 3, 1 : 4,
// 1 : 5, 1 : 6, 1 : 8 and the same ten times smaller, and so on. At least 1
// is never given: a plan is never drawn larger than true size.
double standardScaleAtMost(double fit);

// The sheet for a plan of this extent and a title block of this size
// without a page: at true size, with the title block beside the plan when
// the plan is taller than wide, below it otherwise.
SheetLayout unboundedSheet(const QRectF& planExtent, const QSizeF& titleBlock);

// One page of `paper`, portrait or landscape, with the title block beside
// or below the plan: whichever of the four lets the plan be largest (true
// size when it fits; portrait, then the block below, when they tie), the
// plan scaled down to a standard scale otherwise. The title block keeps its
// size.
SheetLayout pageSheet(const QRectF& planExtent, const QSizeF& titleBlock, Paper paper);

// The length in plan twips of a scale bar for `scale`, at most `room` sheet
// twips long: 1, 2 or 5 times a power of ten, as long as fits.
double scaleBarLength(double scale, double room);
