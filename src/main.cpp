#include <QApplication>

#include "layout/messages.h"
#include "toolkit/commandline.h"
#include "toolkit/guiapplication.h"
#include "toolkit/platform.h"
#include "toolkit/qtprinter.h"
#include "toolkit/qtprompter.h"
#include "toolkit/styleimages.h"
#include "window/fonts.h"
#include "window/form1.h"
#include "window/translations.h"
#include "window/usage.h"

int main(int argc, char* argv[]) {
    if (const auto status = answerInfoRequest(argc, argv, {usageText, versionText})) return *status;
    const auto app = openApplicationOrExit(
        argc, argv, noDesktopMessage(qgetenv("DISPLAY"), qgetenv("WAYLAND_DISPLAY")));
    QApplication::setApplicationName(QString::fromLatin1(kProgramName));
    QApplication::setApplicationVersion(QStringLiteral(KOVELTA_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("kovelta"));
    serveStyleImagesFromMemory();
    installQtTranslation();
    installProgramTranslation();
    warnIfNoJapaneseFont();

    QtPrompter prompter;
    QtPrinter printer;
    Platform platform = Platform::fromApplication(argc, argv);
    Form1 form(prompter, printer, platform);
    prompter.setParent(&form);
    form.show();
    return app->exec();
}
