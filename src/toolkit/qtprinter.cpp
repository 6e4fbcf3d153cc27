#include "toolkit/qtprinter.h"

#include <QPainter>
#include <QPicture>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QWidget>
#include <algorithm>
#include <optional>

#include "layout/rules/messages.h"
#include "toolkit/cupsjob.h"
#include "toolkit/twips.h"

namespace {

// A logical pixel is 15 twips: 1440 / 15 = 96 of them to the inch.
constexpr double kPixelsPerInch = 1440.0 / kTwipsPerPixel;

const QString kDocumentName = QString::fromLatin1(kProgramName);

// Paints the widget on the printer's one page, from the top-left corner of the
// printable area: at its true size when it fits, otherwise scaled down to fit,
// keeping its aspect. The widget is recorded as painting commands and played
// back on the page, so lines and text come out as lines and text at the
// printer's resolution. (Rendering a widget straight onto a printer would go
// through one big bitmap of it instead, stored lossily.)
std::optional<QString> paintPage(QPrinter& printer, QWidget& area) {
    QPicture picture;
    QPainter recorder(&picture);
    area.render(&recorder, QPoint(), QRegion(), QWidget::DrawChildren);
    recorder.end();

    QPainter painter;
    if (!painter.begin(&printer)) return pageNotStartedMessage();
    // Printer pixels for one of the widget's pixels.
    const double trueSize = printer.resolution() / kPixelsPerInch;
    const double fit = std::min(printer.width() / double(std::max(1, area.width())),
                                printer.height() / double(std::max(1, area.height())));
    const double wanted = std::min(trueSize, fit);
    // A picture plays back scaled from its own resolution to the device's by
    // itself; scale only by what remains.
    painter.scale(wanted * picture.logicalDpiX() / printer.logicalDpiX(),
                  wanted * picture.logicalDpiY() / printer.logicalDpiY());
    painter.drawPicture(0, 0, picture);
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        return pageNotFinishedMessage();
    return std::nullopt;
}

PrintOutcome outcomeOf(std::optional<QString> problem) {
    if (problem) return {false, *problem};
    return {true, QString()};
}

}  // namespace

PrintOutcome QtPrinter::print(QWidget& area) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(kDocumentName);
    if (!pdfFileName_.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfFileName_);
        return outcomeOf(paintPage(printer, area));
    }

    const QPrinterInfo target = QPrinterInfo::defaultPrinter();
    if (target.isNull()) {
        return {false, noDefaultPrinterMessage()};
    }
    // The page takes the printer's paper and margins. Qt would hand the page to
    // CUPS as a PDF file too, but it ignores CUPS's answer, so that a job CUPS
    // refuses looks printed; so the PDF is written here and handed over by us.
    printer.setPrinterName(target.printerName());
    const QPageLayout layout = printer.pageLayout();
    QTemporaryDir folder;
    if (!folder.isValid()) return {false, printFolderFailedMessage()};
    const QString pdfFile = folder.filePath(QStringLiteral("kovelta.pdf"));
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageLayout(layout);
    printer.setOutputFileName(pdfFile);
    if (auto problem = paintPage(printer, area)) return outcomeOf(std::move(problem));

    if (const auto refused = submitPdfToCups(target.printerName(), pdfFile, kDocumentName)) {
        return {false, printerRefusedMessage(target.printerName(), *refused)};
    }
    return {true, QString()};
}
