/*
 * Builds the window that tests drive and feeds it mouse events. A start replaces printer, platform
 * and form together. After it, drag passes a hover, press, move and release through send, each
 * handled before the next.
 */
#include "formharness.h"

#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QTest>

bool FormHarness::start(const QString& commandLine) {
    // The old window goes first, since it was built on the printer and platform replaced below.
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

void FormHarness::send(QWidget* w, QEvent::Type type, QPointF at, Qt::MouseButton button,
                       Qt::MouseButtons buttons, Qt::KeyboardModifiers mods) {
    QMouseEvent event(type, at, w->mapToGlobal(at), button, buttons, mods);
    QApplication::sendEvent(w, &event);
}

void FormHarness::drag(int index, double x, double y) {
    Panel* panel = form->Picture1[index];
    const QPointF start = QPointF(60, 60) / 15;
    send(panel, QEvent::MouseMove, start, Qt::NoButton, Qt::NoButton);
    send(panel, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    // Twips become pixels at 15 each, then relative to the panel: a drop at (1500, 900) with the
    // panel at pixel (20, 10) gives (80, 50).
    const QPointF end = QPointF(x, y) / 15 - panel->pos();
    send(panel, QEvent::MouseMove, end, Qt::NoButton, Qt::LeftButton);
    send(panel, QEvent::MouseButtonRelease, end, Qt::LeftButton, Qt::NoButton);
    processEvents();
}
