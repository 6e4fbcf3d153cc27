#include <QApplication>

#include "toolkit/platform.h"
#include "toolkit/qtprinter.h"
#include "toolkit/qtprompter.h"
#include "window/fonts.h"
#include "window/form1.h"
#include "window/translations.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kovelta"));
    QApplication::setDesktopFileName(QStringLiteral("kovelta"));
    installQtTranslation();
    warnIfNoJapaneseFont();

    QtPrompter prompter;
    QtPrinter printer;
    Platform platform = Platform::fromApplication();
    Form1 form(prompter, printer, platform);
    prompter.setParent(&form);
    form.show();
    return app.exec();
}
