#pragma once

#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "scriptedprompter.h"
#include "toolkit/platform.h"
#include "toolkit/qtprinter.h"
#include "window/form1.h"

// A real Form1, shown and active under the offscreen platform, with its
// program folder in a fresh temporary folder and its questions answered by a
// ScriptedPrompter: the window the micro-benchmarks measure.
class BenchForm {
public:
    explicit BenchForm(const QString& commandLine = QString());

    Form1& operator*() { return *form_; }
    Form1* operator->() { return form_.get(); }

    // Runs what the last step queued: repaints, resizes, focus changes.
    static void processEvents();

    QString folder() const { return folder_.path() + QLatin1Char('/'); }

    ScriptedPrompter prompter;

private:
    QTemporaryDir folder_;
    QtPrinter printer_;
    Platform platform_;
    std::unique_ptr<Form1> form_;
};
