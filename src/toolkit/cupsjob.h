#pragma once

#include <QString>
#include <optional>

// Hands a PDF file to CUPS as one print job for `destination` ("queue" or
// "queue/instance", as QPrinterInfo names it), with the options the user set
// for that destination (lpoptions), as lp does. Gives CUPS's own words for
// why it did not take the job, or nothing once the job is queued.
std::optional<QString> submitPdfToCups(const QString& destination, const QString& pdfFile,
                                       const QString& title);
