#include "benchform.h"

#include <QApplication>
#include <QTest>

BenchForm::BenchForm(const QString& commandLine)
    : printer_(folder() + QStringLiteral("printout.pdf")),
      platform_(folder_.path(), commandLine),
      form_(std::make_unique<Form1>(prompter, printer_, platform_)) {
    form_->show();
    form_->activateWindow();
    // The drag is cancelled when the window loses activation, so it must have it.
    if (!QTest::qWaitForWindowActive(form_.get())) qWarning("the benchmark window is not active");
    processEvents();
}

void BenchForm::processEvents() {
    QApplication::sendPostedEvents();
    QApplication::processEvents();
}
