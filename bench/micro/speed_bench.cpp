// What the speed work is held to: background pictures of every size (time
// and memory), a repaint with a picture against one without, a window
// resize step with the grid on against one without, and the press that
// starts a drag until its outline is drawn.
#include <malloc.h>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryDir>

#include <chrono>
#include <string>

#include "benchform.h"
#include "catalogue.h"
#include "memory.h"
#include "pointer.h"
#include "testprobe.h"

namespace {

// A picture with detail everywhere, which compresses as a photo does, made
// a band at a time into a file, not kept.
bool writePicture(const QString& file, QSize size, const char* format) {
    QImage image(size, QImage::Format_RGB888);
    for (int y = 0; y < size.height(); ++y) {
        uchar* line = image.scanLine(y);
        for (int x = 0; x < size.width(); ++x) {
            line[3 * x] = static_cast<uchar>((x * 7 + y) & 255);
            line[3 * x + 1] = static_cast<uchar>((y * 3) ^ x);
            line[3 * x + 2] = static_cast<uchar>(((x / 50 + y / 50) * 37) & 255);
        }
    }
    QImageWriter writer(file, format);
    if (qstrcmp(format, "jpeg") == 0) writer.setQuality(85);
    return writer.write(image);
}

struct PictureCase {
    const char* name;
    const char* label;
    QSize size;
    const char* format;
};

const PictureCase kPictures[] = {
    {"png6.8", "PNG, 3200 × 2125 (6.8 MP)", QSize(3200, 2125), "png"},
    {"jpeg24", "JPEG, 6000 × 4000 (24 MP)", QSize(6000, 4000), "jpeg"},
    {"jpeg100", "JPEG, 12240 × 8170 (100 MP)", QSize(12240, 8170), "jpeg"},
};

QTemporaryDir& pictureFolder() {
    static QTemporaryDir folder;
    return folder;
}

// The resident high-water mark is set back to what is resident now, so that
// the next reading of it is the peak of what follows.
void resetPeakResident() {
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly)) clear.write("5");
}

double peakResidentBytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() * 1024;
    }
    return 0;
}

void loadPicture(benchmark::State& state, const PictureCase& picture) {
    const QString file = pictureFolder().filePath(QString::fromLatin1(picture.name)) +
                         QLatin1Char('.') + QString::fromLatin1(picture.format);
    if (!QFile::exists(file) && !writePicture(file, picture.size, picture.format)) {
        state.SkipWithError("the picture could not be written");
        return;
    }
    BenchForm form;
    ClientArea& area = form->clientArea();
    double peak = 0, kept = 0, seconds = 0;
    for (auto _ : state) {
        area.clearPicture();
        // What malloc keeps free but resident would hide the read's own peak.
        malloc_trim(0);
        const double before = static_cast<double>(residentBytes());
        resetPeakResident();
        const auto start = std::chrono::steady_clock::now();
        const bool loaded = area.loadPicture(file);
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        peak = peakResidentBytes() - before;
        if (!loaded) {
            state.SkipWithError("the picture did not load");
            return;
        }
        kept = static_cast<double>(area.picture().sizeInBytes());
    }
    state.counters[kMicrosecondsPerStep] = seconds * 1e6;
    state.counters["peak_bytes"] = peak;
    state.counters["kept_bytes"] = kept;
}

// The plan on a 1920 × 1080 client area, with the grid, with or without a
// picture that covers it.
void fullHdPlan(BenchForm& form, bool picture) {
    form->resize(1920, 1080 + form->height() - form->clientArea().height());
    BenchForm::processEvents();
    if (picture) {
        const QString file = pictureFolder().filePath(QStringLiteral("fullhd.png"));
        if (!QFile::exists(file)) writePicture(file, QSize(1920, 1080), "png");
        form->clientArea().loadPicture(file);
    }
    if (!form->m_grid->checkMark()) form->m_grid_Click();
    BenchForm::processEvents();
}

void repaint(benchmark::State& state, bool picture) {
    BenchForm form;
    fullHdPlan(form, picture);
    if (picture != TestProbe::hasPicture(form->clientArea())) {
        state.SkipWithError("the picture did not load");
        return;
    }
    for (auto _ : state) form->clientArea().repaint();
}

// One step of a user's drag of the window's edge: 8 pixels wider and taller,
// or back, and the repaint that follows.
void resizeStep(benchmark::State& state, bool grid) {
    BenchForm form;
    form->resize(1200, 800);
    if (grid) form->m_grid_Click();
    BenchForm::processEvents();
    int step = 0;
    for (auto _ : state) {
        const int d = (step++ % 2 == 0) ? 8 : -8;
        form->resize(form->width() + d, form->height() + d);
        BenchForm::processEvents();
    }
}

// The press that starts a drag, until the outline has been drawn; the drop
// that ends it is not timed.
void pressUntilOutline(benchmark::State& state) {
    BenchForm form;
    Panel& panel = *form->Picture1[0];
    for (auto _ : state) {
        pointer::hover(panel, 100, 60);
        pointer::press(panel, 100, 60);
        BenchForm::processEvents();
        state.PauseTiming();
        pointer::release(panel, panel.twips().left() + 130, panel.twips().top() + 90);
        BenchForm::processEvents();
        state.ResumeTiming();
    }
}

const bool registered = [] {
    for (const PictureCase& picture : kPictures) {
        addBenchmark({std::string("picture/") + picture.name, picture.label, Table::PictureLoad, 0,
                      kMicrosecondsPerStep},
                     [&picture](benchmark::State& s) { loadPicture(s, picture); })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1)
            ->Repetitions(5);
    }
    addBenchmark(
        {"repaint/plain", "Repaint of a 1920 × 1080 plan with the grid", Table::Micro, 0, {}},
        [](benchmark::State& s) { repaint(s, false); })
        ->Unit(benchmark::kMicrosecond)
        ->Repetitions(kRepetitions);
    addBenchmark(
        {"repaint/picture", "– the same with a picture under the grid", Table::Micro, 0, {}},
        [](benchmark::State& s) { repaint(s, true); })
        ->Unit(benchmark::kMicrosecond)
        ->Repetitions(kRepetitions);
    addBenchmark({"resize/plain",
                  "A window resize step of 8 pixels at 1200 × 800, then the repaint",
                  Table::Micro,
                  0,
                  {}},
                 [](benchmark::State& s) { resizeStep(s, false); })
        ->Unit(benchmark::kMicrosecond)
        ->Repetitions(kRepetitions);
    addBenchmark({"resize/grid", "– the same with the grid on", Table::Micro, 0, {}},
                 [](benchmark::State& s) { resizeStep(s, true); })
        ->Unit(benchmark::kMicrosecond)
        ->Repetitions(kRepetitions);
    addBenchmark(
        {"drag/press", "A press on a panel until its drag outline is drawn", Table::Micro, 0, {}},
        pressUntilOutline)
        ->Unit(benchmark::kMicrosecond)
        ->Repetitions(kRepetitions);
    return true;
}();

}  // namespace
