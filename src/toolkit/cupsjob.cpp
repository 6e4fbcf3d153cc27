#include "toolkit/cupsjob.h"

#include <cups/cups.h>
#include <QFile>
#include <QLibrary>

namespace {

// CUPS's client library, loaded the first time something is printed. Linked
// to the program, it brings many libraries of its own (TLS, Kerberos, Avahi)
// that every start would load and relocate before the window shows, to be
// used only when the user prints.
struct Cups {
    decltype(&cupsGetNamedDest) getNamedDest = nullptr;
    decltype(&cupsPrintFile) printFile = nullptr;
    decltype(&cupsLastErrorString) lastErrorString = nullptr;
    decltype(&cupsFreeDests) freeDests = nullptr;
    QString problem;  // why it could not be loaded
};

const Cups& cups() {
    static const Cups loaded = [] {
        Cups c;
        QLibrary library(QStringLiteral("cups"), 2);
        if (!library.load()) {
            c.problem = library.errorString();
            return c;
        }
        c.getNamedDest =
            reinterpret_cast<decltype(c.getNamedDest)>(library.resolve("cupsGetNamedDest"));
        c.printFile = reinterpret_cast<decltype(c.printFile)>(library.resolve("cupsPrintFile"));
        c.lastErrorString =
            reinterpret_cast<decltype(c.lastErrorString)>(library.resolve("cupsLastErrorString"));
        c.freeDests = reinterpret_cast<decltype(c.freeDests)>(library.resolve("cupsFreeDests"));
        if (!c.getNamedDest || !c.printFile || !c.lastErrorString || !c.freeDests)
            c.problem = library.errorString();
        // The library stays loaded for the rest of the run: QLibrary does not
        // unload it when it goes out of scope.
        return c;
    }();
    return loaded;
}

}  // namespace

std::optional<QString> submitPdfToCups(const QString& destination, const QString& pdfFile,
                                       const QString& title) {
    const Cups& c = cups();
    if (!c.problem.isEmpty()) return QStringLiteral("CUPS is not available: ") + c.problem;

    const qsizetype slash = destination.indexOf(QLatin1Char('/'));
    const QByteArray queue = destination.left(slash).toLocal8Bit();
    const QByteArray instance = slash < 0 ? QByteArray() : destination.mid(slash + 1).toLocal8Bit();

    cups_dest_t* dest = c.getNamedDest(CUPS_HTTP_DEFAULT, queue.constData(),
                                       instance.isEmpty() ? nullptr : instance.constData());
    const int optionCount = dest ? dest->num_options : 0;
    cups_option_t* options = dest ? dest->options : nullptr;
    const int job = c.printFile(queue.constData(), QFile::encodeName(pdfFile).constData(),
                                title.toUtf8().constData(), optionCount, options);
    // Read the reason before anything else can ask CUPS for something.
    const QString problem = job > 0 ? QString() : QString::fromUtf8(c.lastErrorString());
    if (dest) c.freeDests(1, dest);
    if (job > 0) return std::nullopt;
    return problem;
}
