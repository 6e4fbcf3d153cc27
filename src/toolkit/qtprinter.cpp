#include "toolkit/qtprinter.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>
#include <algorithm>

#include "toolkit/twips.h"

namespace {

// A logical pixel is 15 twips: 1440 / 15 = 96 of them to the inch.
constexpr double kPixelsPerInch = 1440.0 / kTwipsPerPixel;

}  // namespace

PrintOutcome QtPrinter::print(QWidget& area) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Kovelta"));
    if (pdfFileName_.isEmpty()) {
        const QPrinterInfo target = QPrinterInfo::defaultPrinter();
        if (target.isNull()) {
            return {false, QStringLiteral("既定のプリンターが見つからないため、印刷できませんでした。")};
        }
        printer.setPrinterName(target.printerName());
    } else {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfFileName_);
    }

    QPainter painter;
    if (!painter.begin(&printer)) {
        return {false, QStringLiteral("プリンターを開けないため、印刷できませんでした。")};
    }
    // True size when it fits the printable area, otherwise scaled down to fit.
    double scale = printer.resolution() / kPixelsPerInch;
    const double fit = std::min(printer.width() / double(std::max(1, area.width())),
                                printer.height() / double(std::max(1, area.height())));
    scale = std::min(scale, fit);
    painter.scale(scale, scale);
    area.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    const bool finished = painter.end();
    if (!finished || printer.printerState() == QPrinter::Error) {
        return {false, QStringLiteral("印刷に失敗しました。")};
    }
    return {true, QString()};
}
