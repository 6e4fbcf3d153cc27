#include "formharness.h"

#include <QApplication>
#include <QFile>
#include <QTest>

bool FormHarness::start(const QString& commandLine) {
    form.reset();
    // Recovery files go to the test's own folder, never to the user's.
    qputenv("XDG_STATE_HOME", QFile::encodeName(stateFolder()));
    printer = std::make_unique<QtPrinter>(pdfFile());
    platform = std::make_unique<Platform>(folder_.path(), commandLine);
    form = std::make_unique<Form1>(prompter, *printer, *platform);
    form->show();
    form->activateWindow();
    const bool active = QTest::qWaitForWindowActive(form.get());
    processEvents();
    return active;
}

void FormHarness::processEvents() {
    QApplication::sendPostedEvents();
    QApplication::processEvents();
}
