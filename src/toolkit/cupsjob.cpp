#include "toolkit/cupsjob.h"

#include <cups/cups.h>
#include <QFile>

std::optional<QString> submitPdfToCups(const QString& destination, const QString& pdfFile,
                                       const QString& title) {
    const qsizetype slash = destination.indexOf(QLatin1Char('/'));
    const QByteArray queue = destination.left(slash).toLocal8Bit();
    const QByteArray instance = slash < 0 ? QByteArray() : destination.mid(slash + 1).toLocal8Bit();

    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.constData(),
                                         instance.isEmpty() ? nullptr : instance.constData());
    const int optionCount = dest ? dest->num_options : 0;
    cups_option_t* options = dest ? dest->options : nullptr;
    const int job = cupsPrintFile(queue.constData(), QFile::encodeName(pdfFile).constData(),
                                  title.toUtf8().constData(), optionCount, options);
    // Read the reason before anything else can ask CUPS for something.
    const QString problem = job > 0 ? QString() : QString::fromUtf8(cupsLastErrorString());
    if (dest) cupsFreeDests(1, dest);
    if (job > 0) return std::nullopt;
    return problem;
}
