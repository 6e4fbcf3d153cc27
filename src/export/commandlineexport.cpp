#include "export/commandlineexport.h"

#include <unistd.h>

#include <QApplication>
#include <QStringList>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "export/planexport.h"
#include "export/rules/exportarguments.h"
#include "layout/rules/messages.h"
#include "toolkit/pathbytes.h"
#include "toolkit/platform.h"
#include "toolkit/prompter.h"
#include "toolkit/qtprinter.h"
#include "toolkit/regularfile.h"
#include "window/form1.h"
#include "window/translations.h"

namespace {

const char kContext[] = "CommandLine";

QString text(const char* source) {
    return translatedText(kContext, source);
}

void sayError(const QString& line) {
    std::fputs((QStringLiteral("kovelta: ") + line + QLatin1Char('\n')).toLocal8Bit().constData(),
               stderr);
    std::fflush(stderr);
}

// What the system says of `error`, in the user's language where the C
// library has it.
QString systemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// Loading asks what the window would ask: the old-file question is answered
// Yes. What the window only reports (a file read in part) goes to standard
// error as the window shows it.
class CommandLinePrompter : public Prompter {
public:
    int messageBox(const QString& message, MessageButtons buttons, const QString&) override {
        if (buttons != MessageButtons::Ok) return kAnswerYes;
        QString shown = message;
        sayError(shown.replace(QLatin1String("\r\n"), QLatin1String(" ")));
        return kAnswerOk;
    }
    QString inputBox(const QString&, const QString& defaultText, const QString&) override {
        return defaultText;
    }
    std::optional<QString> openFile(const QString&) override { return std::nullopt; }
    std::optional<QString> saveFile(const QString&, const QStringList&) override {
        return std::nullopt;
    }
};

// Why the layout cannot be read, or nothing when it can.
std::optional<QString> layoutProblem(const QString& path) {
    errno = 0;
    const int fd = openRegularFile(path);
    if (fd >= 0) {
        ::close(fd);
        return std::nullopt;
    }
    if (errno != 0) return systemReason(errno);
    return text(QT_TRANSLATE_NOOP("CommandLine", "not a regular file"));
}

// Why the plan was not written.
QString failureReason(const SaveFailure& failure) {
    using Kind = SaveFailure::Kind;
    switch (failure.kind) {
        case Kind::NotRegularFile:
            return text(QT_TRANSLATE_NOOP("CommandLine",
                                          "it is not a regular file, and is never replaced"));
        case Kind::ReadOnlyFile:
            return text(QT_TRANSLATE_NOOP("CommandLine", "the file is read-only"));
        case Kind::DanglingLink:
            return text(QT_TRANSLATE_NOOP("CommandLine", "it is a symbolic link to nothing"));
        case Kind::ForeignLink:
            return text(QT_TRANSLATE_NOOP(
                "CommandLine", "it is another user's symbolic link, which root does not follow"));
        case Kind::TooLarge:
        case Kind::NoConverter:
            break;
        default:
            if (failure.error != 0) return systemReason(failure.error);
    }
    return text(QT_TRANSLATE_NOOP("CommandLine", "the file could not be written"));
}

// Qt's own warnings (the offscreen platform's, the runtime folder's) are
// nothing the user asked about; an export that succeeds prints nothing.
void dropQtChatter(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::fputs((message + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
    }
}

int exportLayout(int argc, char* argv[], const ExportArguments& request) {
    const std::optional<ExportFormat> format = exportFormatOf(request.out);
    if (!format) {
        sayError(
            text(QT_TRANSLATE_NOOP("CommandLine",
                                   "cannot export to %1: use a name ending in .pdf, .svg or .png"))
                .arg(request.out));
        return kExportUsageError;
    }

    // No display is needed, nor used when there is one.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(dropQtChatter);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(kProgramName));
    installProgramTranslation();

    if (const auto problem = layoutProblem(request.layout)) {
        sayError(text(QT_TRANSLATE_NOOP("CommandLine", "cannot read the layout %1: %2"))
                     .arg(request.layout, *problem));
        return kExportLayoutUnreadable;
    }
    CommandLinePrompter prompter;
    QtPrinter printer;
    Platform platform(Platform::fromApplication(argc, argv).programFolder(), request.layout);
    const Form1 form(prompter, printer, platform);
    if (const auto failure = exportPlan(form, request.out, *format, request.scale)) {
        sayError(text(QT_TRANSLATE_NOOP("CommandLine", "cannot write %1: %2"))
                     .arg(request.out, failureReason(*failure)));
        return kExportWriteFailed;
    }
    return 0;
}

}  // namespace

std::optional<int> runCommandLineExport(int argc, char* argv[]) {
    QStringList arguments;
    QByteArray commandLine;
    for (int i = 1; i < argc; ++i) {
        arguments.append(pathText(argv[i]));
        if (i > 1) commandLine += ' ';
        commandLine += argv[i];
    }
    const auto parsed = parseExportArguments(arguments);
    if (!parsed) return std::nullopt;
    // A file named by the whole command line is a layout to open, as ever.
    if (::access(commandLine.constData(), F_OK) == 0) return std::nullopt;
    if (const auto* error = std::get_if<ExportArgumentsError>(&*parsed)) {
        if (*error == ExportArgumentsError::BadScale)
            sayError(
                text(QT_TRANSLATE_NOOP("CommandLine", "--scale needs a whole number from 1 to %1"))
                    .arg(kLargestPngScale));
        else
            sayError(text(QT_TRANSLATE_NOOP("CommandLine",
                                            "usage: kovelta --export OUT [--scale N] LAYOUT")));
        return kExportUsageError;
    }
    return exportLayout(argc, argv, std::get<ExportArguments>(*parsed));
}
