// Loads arbitrary bytes as a layout file into a real window, under the
// offscreen platform, the way Load does: reset, then read. Whatever the
// bytes, loading must end without a crash, a hang, or memory that grows.
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

#include "toolkit/platform.h"
#include "toolkit/printer.h"
#include "toolkit/prompter.h"
#include "window/form1.h"

namespace {

// Says Yes to the old-file question, so both formats are read.
class YesPrompter : public Prompter {
public:
    int messageBox(const QString&, MessageButtons, const QString&) override { return kAnswerYes; }
    QString inputBox(const QString&, const QString& defaultText, const QString&) override {
        return defaultText;
    }
    std::optional<QString> openFile(const QString&) override { return std::nullopt; }
};

class NoPrinter : public Printer {
public:
    PrintOutcome print(QWidget&) override { return {false, QStringLiteral("no printer")}; }
};

struct Harness {
    Harness() : platform(folder.path(), QString()), form(prompter, printer, platform) {
        form.show();
    }
    QTemporaryDir folder;
    YesPrompter prompter;
    NoPrinter printer;
    Platform platform;
    Form1 form;
};

// Never destroyed: libFuzzer ends the process with exit(), after which Qt's
// own globals are gone, and a window torn down then would use them.
QApplication* application = nullptr;
Harness* harness = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "qt.*=false");
    application = new QApplication(*argc, *argv);
    harness = new Harness();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path = harness->folder.filePath(QStringLiteral("input.txt"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) __builtin_trap();
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    Form1& form = harness->form;
    form.init();
    form.loadfile(path);
    QApplication::processEvents();
    return 0;
}
