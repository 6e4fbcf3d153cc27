/*
 * Walks the arguments once with an index, taking the output name, then an optional scale, then the
 * rest as the layout's path.
 */
#include "export/rules/exportarguments.h"

std::optional<std::variant<ExportArguments, ExportArgumentsError>> parseExportArguments(
    const QStringList& arguments) {
    if (arguments.isEmpty() || arguments.first() != u"--export") return std::nullopt;
    ExportArguments request;
    qsizetype next = 1;
    if (next >= arguments.size()) return ExportArgumentsError::MissingOperand;
    request.out = arguments[next++];
    // The option counts just here; later it is part of the path. `--export a.png --scale 2 my
    // plan` moves `next` from 2 to 4 and gives "my plan".
    if (next < arguments.size() && arguments[next] == u"--scale") {
        if (next + 1 >= arguments.size()) return ExportArgumentsError::BadScale;
        bool ok = false;
        const int scale = arguments[next + 1].toInt(&ok);
        if (!ok || scale < 1 || scale > kLargestPngScale) return ExportArgumentsError::BadScale;
        request.scale = scale;
        next += 2;
    }
    if (request.out.isEmpty() || next >= arguments.size())
        return ExportArgumentsError::MissingOperand;
    request.layout = arguments.mid(next).join(QLatin1Char(' '));
    return request;
}
