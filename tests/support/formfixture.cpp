#include "formfixture.h"

#include <QApplication>
#include <QTest>

void FormTest::start(const QString& commandLine) {
    form.reset();
    printer = std::make_unique<QtPrinter>(pdfFile());
    platform = std::make_unique<Platform>(folder_.path(), commandLine);
    form = std::make_unique<Form1>(prompter, *printer, *platform);
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    processEvents();
}

void FormTest::processEvents() {
    QApplication::sendPostedEvents();
    QApplication::processEvents();
}

void FormTest::TearDown() {
    EXPECT_EQ(prompter.unanswered, 0) << "the program asked a question the test did not answer";
}
