#pragma once

#include <gtest/gtest.h>
#include <QTemporaryDir>
#include <memory>

#include "scriptedprompter.h"
#include "toolkit/platform.h"
#include "toolkit/qtprinter.h"
#include "window/form1.h"

// A real Form1 under the offscreen platform, with its program folder in a
// fresh temporary folder, questions answered by a ScriptedPrompter and
// printing going to a PDF file in that folder.
class FormTest : public ::testing::Test {
protected:
    void SetUp() override { start(QString()); }
    // Every question the program asked must have had a scripted answer.
    void TearDown() override;

    // Builds (or rebuilds) the window with this command line, and shows it.
    void start(const QString& commandLine);

    // Lets queued events (paints, resizes, focus changes) run.
    static void processEvents();

    QString folder() const { return folder_.path() + QLatin1Char('/'); }
    QString pdfFile() const { return folder() + QStringLiteral("printout.pdf"); }

    QTemporaryDir folder_;
    ScriptedPrompter prompter;
    std::unique_ptr<QtPrinter> printer;
    std::unique_ptr<Platform> platform;
    std::unique_ptr<Form1> form;
};
