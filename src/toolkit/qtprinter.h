#pragma once

#include <QString>

#include "toolkit/printer.h"

// Prints through QPrinter: to the system's default printer, as a PDF page
// handed to CUPS, or, given a file name, to that PDF file. No default printer,
// a page that cannot be written, or a job that CUPS refuses is reported as the
// outcome's problem.
class QtPrinter : public Printer {
public:
    QtPrinter() = default;
    explicit QtPrinter(QString pdfFileName) : pdfFileName_(std::move(pdfFileName)) {}

    PrintOutcome print(QWidget& area) override;

private:
    QString pdfFileName_;
};
