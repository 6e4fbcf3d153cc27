/*
 * Draws the plan and its title block through one routine, paintSheet, onto a PDF, SVG or image
 * paint device and collects the finished file in memory. pdfBytes, svgBytes and pngBytes take the
 * plan's extent, measure a title block, let the sheet layout place both, and set up their device
 * so that one painter unit is one twip. exportPlan has the bytes complete before it calls the
 * durable replace, so a drawing that fails does not touch the file on disk.
 */
#include "export/planexport.h"

#include <QBuffer>
#include <QDate>
#include <QImage>
#include <QImageWriter>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <cerrno>
#include <cmath>

#include "export/paper.h"
#include "export/plandrawing.h"
#include "export/rules/sheetlayout.h"
#include "export/titleblockdrawing.h"
#include "layout/rules/messages.h"
#include "layoutfile/durablewrite.h"
#include "toolkit/twips.h"
#include "window/form1.h"

namespace {

constexpr int kTwipsPerInch = 1440;

// The objects shown, in the order of the data panel.
std::vector<TitleBlockObject> shownObjects(const Form1& form) {
    // Sizes are the field texts as typed, which can differ from the panel's size while a text does
    // not read as a number; left and top come from the panel itself.
    std::vector<TitleBlockObject> objects;
    for (int i = 0; i < Form1::kObjectCount; ++i) {
        const Panel& panel = *form.Picture1[i];
        if (panel.isHidden()) continue;
        objects.push_back({form.Text1[i]->text(), form.Text2[i]->text(), form.Text3[i]->text(),
                           panel.twips().left(), panel.twips().top()});
    }
    return objects;
}

TitleBlockDrawing titleBlockOf(const Form1& form, double scale) {
    const PlanDrawing plan(form);
    const QRectF room = plan.room();
    return TitleBlockDrawing(
        titleBlockText(form.Text7->text(), form.Text4->text(), form.Text5->text(), room.left(),
                       room.top(), shownObjects(form), QDate::currentDate(), scale),
        scale, form.Text1[0]->font());
}

// The plan's extent drawn into `area` of the sheet, and the title block.
void paintSheet(QPainter& painter, const Form1& form, const SheetLayout& layout) {
    const PlanDrawing plan(form);
    const QRectF extent = plan.extent();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.save();
    // Read the transforms from the last to the first: the extent's corner goes to 0, is scaled,
    // then moves to the plan area. With the extent's left at 600, scale 0.5 and the area's left at
    // 720, x = 1000 lands at 400 * 0.5 + 720 = 920.
    painter.translate(layout.planArea.topLeft());
    painter.scale(layout.planScale, layout.planScale);
    painter.translate(-extent.topLeft());
    plan.paint(painter);
    // The title block is placed in sheet twips at its own size, so the plan's scale and clipping
    // must be gone before it is painted.
    painter.restore();
    titleBlockOf(form, layout.planScale).paint(painter, layout.titleBlock);
}

std::optional<QByteArray> pdfBytes(const Form1& form) {
    const QRectF extent = PlanDrawing(form).extent();
    const Paper paper = localePaper();
    // The block is measured at scale 1 because the plan's scale is a result of this layout.
    // paintSheet builds a second block with the real scale; its height is the same, since the
    // number of lines and rows does not depend on the scale.
    const SheetLayout layout = pageSheet(extent, titleBlockOf(form, 1).size(), paper);

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setTitle(form.Text7->text());
    writer.setCreator(QString::fromLatin1(kProgramName));
    writer.setResolution(kTwipsPerInch);
    // Zero margins put the painter's origin at the paper's corner, where the page's sheet starts;
    // the layout has already left its own margin.
    writer.setPageLayout(QPageLayout(
        QPageSize(paper == Paper::Letter ? QPageSize::Letter : QPageSize::A4),
        layout.landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF()));
    QPainter painter;
    if (!painter.begin(&writer)) return std::nullopt;
    paintSheet(painter, form, layout);
    // Ending the painter completes the document in the buffer, so the bytes are not whole before
    // this.
    if (!painter.end()) return std::nullopt;
    return bytes;
}

// Twips are the user units, so each shape keeps the window's coordinates.
std::optional<QByteArray> svgBytes(const Form1& form) {
    const QRectF extent = PlanDrawing(form).extent();
    const SheetLayout layout = unboundedSheet(extent, titleBlockOf(form, 1).size());

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    // The generator writes the title as it is given, markup and all.
    generator.setTitle(form.Text7->text().toHtmlEscaped());
    generator.setDescription(QString::fromLatin1(kProgramName));
    generator.setResolution(kTwipsPerInch);
    // The size, at 1440 units to the inch, sets the printed dimensions in whole twips; the view
    // box sets the coordinates and keeps the sheet's own origin, which need not be 0.
    generator.setSize(layout.sheet.size().toSize());
    generator.setViewBox(layout.sheet);
    QPainter painter;
    if (!painter.begin(&generator)) return std::nullopt;
    paintSheet(painter, form, layout);
    if (!painter.end()) return std::nullopt;
    return bytes;
}

// A pixel of the window is `scale` pixels of the picture.
std::optional<QByteArray> pngBytes(const Form1& form, int scale) {
    const QRectF extent = PlanDrawing(form).extent();
    const SheetLayout layout = unboundedSheet(extent, titleBlockOf(form, 1).size());
    const double pixelsPerTwip = scale / kTwipsPerPixel;
    // Rounding up keeps the last partial pixel: at 15 twips to the pixel a sheet 10000 twips wide
    // needs 666.7 pixels and gets 667.
    const QSize size(static_cast<int>(std::ceil(layout.sheet.width() * pixelsPerTwip)),
                     static_cast<int>(std::ceil(layout.sheet.height() * pixelsPerTwip)));
    // PNG allows no more than a million pixels a side (libpng's limit), and
    // a picture of more than a gigabyte is beyond what is sensible to make.
    constexpr int kLongestSide = 1000000;
    // 2^28 pixels of 4 bytes are 1 GiB. The product is taken in double, as two sides within the
    // limit above can overflow an int.
    constexpr double kMostPixels = double(1 << 28);
    if (size.width() > kLongestSide || size.height() > kLongestSide ||
        double(size.width()) * size.height() > kMostPixels)
        return std::nullopt;
    QImage image(size, QImage::Format_RGB32);
    if (image.isNull()) return std::nullopt;
    // 96 pixels to the inch at scale 1, as the screen.
    const int dotsPerMeter = static_cast<int>(std::lround(kTwipsPerInch * pixelsPerTwip / 0.0254));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    // A new QImage holds uninitialised pixels, and the plan and title block do not cover the whole
    // sheet.
    image.fill(Qt::white);
    {
        // The scope ends the painter before the image is written out.
        QPainter painter(&image);
        painter.scale(pixelsPerTwip, pixelsPerTwip);
        painter.translate(-layout.sheet.topLeft());
        paintSheet(painter, form, layout);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image)) return std::nullopt;
    return bytes;
}

}  // namespace

std::optional<QByteArray> planFileBytes(const Form1& form, ExportFormat format, int pngScale) {
    switch (format) {
        case ExportFormat::Pdf:
            return pdfBytes(form);
        case ExportFormat::Svg:
            return svgBytes(form);
        case ExportFormat::Png:
            return pngBytes(form, pngScale);
    }
    return std::nullopt;
}

std::optional<SaveFailure> exportPlan(const Form1& form, const QString& fileName,
                                      ExportFormat format, int pngScale, FileCalls& calls) {
    // Any failure to make the bytes arrives as an empty optional, with no reason attached, and is
    // reported as ENOMEM.
    const std::optional<QByteArray> bytes = planFileBytes(form, format, pngScale);
    // Nothing was written: the sheet could not be made in memory.
    if (!bytes) return SaveFailure{SaveFailure::Kind::Write, ENOMEM};
    return replaceFileDurably(fileName, *bytes, calls);
}
