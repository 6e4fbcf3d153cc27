// Loads arbitrary bytes as a layout file into a real window, under the
// offscreen platform, the way Load does: reset, then read. Whatever the
// bytes, loading must end without a crash, a hang, or memory that grows.
#include <QApplication>
#include <QFile>
#include <cstddef>
#include <cstdint>

#include "fuzzharness.h"

namespace {

FuzzHarness* harness = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    harness = &FuzzHarness::start(argc, argv);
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
