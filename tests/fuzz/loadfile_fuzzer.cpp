// Loads arbitrary bytes as a layout file into a real window, under the
// offscreen platform, the way Load does: reset, then read. Whatever the
// bytes, loading must end without a crash, a hang, or memory that grows.
#include <QApplication>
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
    harness->load(QStringLiteral("input.txt"), QByteArrayView(reinterpret_cast<const char*>(data),
                                                              static_cast<qsizetype>(size)));
    QApplication::processEvents();
    return 0;
}
