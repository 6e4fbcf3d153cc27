#pragma once

#include <QString>

#include "toolkit/printer.h"

// Prints through QPrinter: to the system's default printer (through CUPS),
// or, given a file name, to a PDF file.
class QtPrinter : public Printer {
public:
    QtPrinter() = default;
    explicit QtPrinter(QString pdfFileName) : pdfFileName_(std::move(pdfFileName)) {}

    PrintOutcome print(QWidget& area) override;

private:
    QString pdfFileName_;
};
