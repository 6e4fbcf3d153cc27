#pragma once

// A real window under the offscreen platform for the fuzzers that load
// layout files, the way Load does. Header-only: each fuzzer is one binary.
#include <QApplication>
#include <QByteArrayView>
#include <QFile>
#include <QTemporaryDir>

#include "toolkit/platform.h"
#include "toolkit/printer.h"
#include "toolkit/prompter.h"
#include "window/form1.h"

// Says Yes to every question: the old-file question, so both formats are
// read, and the question before storing texts a file cannot hold as they are.
class YesPrompter : public Prompter {
public:
    int messageBox(const QString&, MessageButtons buttons, const QString&) override {
        return buttons == MessageButtons::Ok ? kAnswerOk : kAnswerYes;
    }
    QString inputBox(const QString&, const QString& defaultText, const QString&) override {
        return defaultText;
    }
    std::optional<QString> openFile(const QString&) override { return std::nullopt; }
    std::optional<QString> saveFile(const QString&, const QStringList&) override {
        return std::nullopt;
    }
};

class NoPrinter : public Printer {
public:
    PrintOutcome print(QWidget&) override { return {false, QStringLiteral("no printer")}; }
};

// The window with its program folder in a temporary folder of its own.
struct FuzzHarness {
    FuzzHarness() : platform(folder.path(), QString()), form(prompter, printer, platform) {
        form.show();
    }
    QTemporaryDir folder;
    // Recovery files go to the folder too, never to the user's.
    bool stateInFolder =
        qputenv("XDG_STATE_HOME", QFile::encodeName(folder.filePath(QStringLiteral("state"))));
    YesPrompter prompter;
    NoPrinter printer;
    Platform platform;
    Form1 form;

    // Writes `bytes` as the file `name` in the folder and loads it as Load
    // does: reset, then read.
    void load(const QString& name, QByteArrayView bytes) {
        const QString path = folder.filePath(name);
        {
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly) ||
                file.write(bytes.data(), bytes.size()) != bytes.size())
                __builtin_trap();
        }
        form.init();
        form.loadfile(path);
    }

    // Never destroyed: libFuzzer ends the process with exit(), after which
    // Qt's own globals are gone, and a window torn down then would use them.
    static FuzzHarness& start(int* argc, char*** argv) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_LOGGING_RULES", "qt.*=false");
        new QApplication(*argc, *argv);
        return *new FuzzHarness();
    }
};
