#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The kinds of file a plan is exported to, told by the file's extension.
enum class ExportFormat { Pdf, Svg, Png };

// The format `fileName` asks for by its extension (.pdf, .svg, .png, in any
// case); nothing for any other extension or none.
std::optional<ExportFormat> exportFormatOf(const QString& fileName);

// The file dialog's types, the PDF first: "PDF (*.pdf)", ...
QStringList exportFileFilters();
