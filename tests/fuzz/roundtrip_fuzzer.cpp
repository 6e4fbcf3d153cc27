// Loads arbitrary bytes as a layout file into a real window, saves it, loads
// what was saved and saves again: the two saves must be byte for byte the
// same (line 2, the window's size, aside), so that whatever the program
// writes it reads back as it was.
#include <QApplication>
#include <QFile>
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "fuzzharness.h"

namespace {

FuzzHarness* harness = nullptr;

QByteArray readAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

// The file without its second line.
QByteArray withoutWindowSize(const QByteArray& bytes) {
    const qsizetype first = bytes.indexOf('\n');
    const qsizetype second = bytes.indexOf('\n', first + 1);
    if (first < 0 || second < 0) return bytes;
    return bytes.left(first + 1) + bytes.mid(second + 1);
}

// Saves through Save as; the saved bytes, or nothing when the save was
// refused (a room name that cannot be a file name, a layout too large).
std::optional<QByteArray> save(Form1& form) {
    const QString file = form.apppath + form.Text7->text() + QStringLiteral(".txt");
    QFile::remove(file);
    form.M_save_Click();
    if (form.changed) return std::nullopt;
    return readAll(file);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    harness = &FuzzHarness::start(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Form1& form = harness->form;
    harness->load(
        QStringLiteral("input.layout"),
        QByteArrayView(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    form.changed = true;
    const std::optional<QByteArray> first = save(form);
    if (!first) return 0;

    harness->load(QStringLiteral("saved.layout"), *first);
    form.changed = true;
    const std::optional<QByteArray> second = save(form);
    if (!second || withoutWindowSize(*first) != withoutWindowSize(*second)) {
        std::fprintf(stderr, "first save:\n%s\nsecond save:\n%s\n", first->constData(),
                     second ? second->constData() : "(refused)");
        __builtin_trap();
    }
    QApplication::processEvents();
    return 0;
}
