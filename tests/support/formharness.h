#pragma once

#include <QEvent>
#include <QPointF>
#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "scriptedprompter.h"
#include "toolkit/platform.h"
#include "toolkit/qtprinter.h"
#include "window/form1.h"

// A real Form1 under the offscreen platform, with its program folder in a
// fresh temporary folder, questions answered by a ScriptedPrompter and
// printing going to a PDF file in that folder: the window the form tests
// drive and the micro-benchmarks measure. Needs no test framework, so the
// benchmarks build it too.
class FormHarness {
public:
    // Builds (or rebuilds) the window with this command line and shows it.
    // False when the window did not become active: a drag is cancelled when
    // the window loses activation, so most steps need it.
    [[nodiscard]] bool start(const QString& commandLine = QString());

    // Lets queued events (paints, resizes, focus changes) run.
    static void processEvents();

    // A mouse event at `at` (the widget's own pixels), delivered as the
    // platform delivers one.
    static void send(QWidget* w, QEvent::Type type, QPointF at, Qt::MouseButton button,
                     Qt::MouseButtons buttons, Qt::KeyboardModifiers mods = {});
    // Grabs object `index`'s panel at inner (30, 30) and drops it with the
    // pointer at the client area's (x, y), in twips.
    void drag(int index, double x, double y);

    QString folder() const { return folder_.path() + QLatin1Char('/'); }
    QString pdfFile() const { return folder() + QStringLiteral("printout.pdf"); }
    // $XDG_STATE_HOME while the window runs, a folder of its own beside the
    // program's; its recovery files are in kovelta/ inside it.
    QString stateFolder() const { return state_.path(); }
    QString ownRecoveryFolder() const { return stateFolder() + QStringLiteral("/kovelta"); }

    QTemporaryDir folder_;
    QTemporaryDir state_;
    ScriptedPrompter prompter;
    std::unique_ptr<QtPrinter> printer;
    std::unique_ptr<Platform> platform;
    std::unique_ptr<Form1> form;
};
