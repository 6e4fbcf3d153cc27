/*
 * Starts the program in stages. Requests answered on the command line return before the desktop
 * application is opened; otherwise the application is set up, the main window is built and shown,
 * and the event loop runs until its exit code is returned. Startup marks are set between the
 * stages.
 */
#include <QApplication>
#include <QTimer>

#include "export/commandlineexport.h"
#include "layout/rules/messages.h"
#include "layoutfile/savefolder.h"
#include "toolkit/commandline.h"
#include "toolkit/guiapplication.h"
#include "toolkit/platform.h"
#include "toolkit/qtprinter.h"
#include "toolkit/qtprompter.h"
#include "toolkit/startupmarks.h"
#include "toolkit/styleimages.h"
#include "window/fonts.h"
#include "window/form1.h"
#include "window/translations.h"
#include "window/usage.h"

int main(int argc, char* argv[]) {
    markStartupPhase("main");
    // A callable, so the save folder is worked out only if the usage text is asked for.
    const auto usage = [&] {
        return usageText(saveFolderFor(Platform::fromApplication(argc, argv).programFolder()));
    };
    if (const auto status = answerInfoRequest(argc, argv, {usage, versionText})) return *status;
    if (const auto status = runCommandLineExport(argc, argv)) return *status;
    const auto app = openApplicationOrExit(
        argc, argv, noDesktopMessage(qgetenv("DISPLAY"), qgetenv("WAYLAND_DISPLAY")));
    QApplication::setApplicationName(QString::fromLatin1(kProgramName));
    QApplication::setApplicationVersion(QStringLiteral(KOVELTA_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("kovelta"));
    serveStyleImagesFromMemory();
    markStartupPhase("QApplication");
    // Translations go in before the font warning and the window, so texts looked up from there on
    // can be translated.
    installQtTranslation();
    installProgramTranslation();
    warnIfNoJapaneseFont();
    markStartupPhase("fonts");

    // Declared before the form, which is given all three: locals are destroyed in reverse order,
    // so they outlive it.
    QtPrompter prompter;
    QtPrinter printer;
    Platform platform = Platform::fromApplication(argc, argv);
    Form1 form(prompter, printer, platform);
    // The form needs the prompter to be constructed, so the prompter can get its parent only
    // afterwards.
    prompter.setParent(&form);
    markStartupPhase("Form_Load");
    form.show();
    markStartupPhase("show");
    // Layouts that copies which ended unsaved left are offered once the
    // window is up, so that the question has the window behind it.
    QTimer::singleShot(0, &form, &Form1::offerLeftRecoveries);
    return app->exec();
}
