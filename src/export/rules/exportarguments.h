#pragma once

#include <QStringList>
#include <optional>
#include <variant>

// `kovelta --export OUT [--scale N] LAYOUT`: the plan of LAYOUT written to
// OUT. As when the program opens a layout, the arguments after the options
// are the layout's path joined by single spaces, so a path with blanks
// needs no quotes.
struct ExportArguments {
    QString out;
    QString layout;
    // Pixels per screen pixel of a PNG: 1, 2 or 4 for print quality, up to
    // kLargestPngScale.
    int scale = 1;
};

inline constexpr int kLargestPngScale = 8;

// What is wrong with an export command line.
enum class ExportArgumentsError {
    MissingOperand,  // no OUT or no LAYOUT
    BadScale,        // --scale without a whole number from 1 to kLargestPngScale
};

// The export `arguments` (those after the program's name) ask for; nothing
// when they do not start with --export.
std::optional<std::variant<ExportArguments, ExportArgumentsError>> parseExportArguments(
    const QStringList& arguments);
