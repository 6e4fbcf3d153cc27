/*
 * Maps a file name's extension to an export format and lists the matching dialog filters.
 */
#include "export/rules/exportformat.h"

#include <QStringList>

std::optional<ExportFormat> exportFormatOf(const QString& fileName) {
    // The extension is what follows the last dot of the file's own name.
    const QString name = fileName.section(QLatin1Char('/'), -1);
    // Searching the last path component keeps a folder's dot out: "plans.pdf/room" has no
    // extension, while "room.v2.PDF" is a PDF.
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot < 0) return std::nullopt;
    const QString extension = name.mid(dot + 1).toLower();
    if (extension == u"pdf") return ExportFormat::Pdf;
    if (extension == u"svg") return ExportFormat::Svg;
    if (extension == u"png") return ExportFormat::Png;
    return std::nullopt;
}

QStringList exportFileFilters() {
    return {QStringLiteral("PDF (*.pdf)"), QStringLiteral("SVG (*.svg)"),
            QStringLiteral("PNG (*.png)")};
}
