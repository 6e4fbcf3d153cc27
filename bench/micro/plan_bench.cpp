// Plan drawing: ObjRefresh of every panel, and drawgrid at spacings from 120
// twips down to 0.001 on a 3840 x 2160 pixel client area, at scale 1 and at
// scale 2 (1920 x 1080 pixels of 2 x 2 device pixels).
#include <QScreen>
#include <QString>
#include <chrono>

#include "benchform.h"
#include "catalogue.h"
#include "scaledscreen.h"
#include "toolkit/twips.h"

namespace {

void objRefreshAll(benchmark::State& state) {
    BenchForm form;
    form->m_capt->setCheckMark(true);
    for (auto _ : state) {
        for (int i = 0; i < Form1::kObjectCount; ++i) form->ObjRefresh(i);
        BenchForm::processEvents();
    }
}

// drawgrid on 3840 x 2160 device pixels at `scale` 1 or 2.
void drawgridAt(benchmark::State& state, double spacing, int scale = 1) {
    BenchForm form;
    if (scale != 1) {
        QScreen* screen = scaledScreen();
        if (!screen) {
            state.SkipWithError("no screen at scale 2 (the offscreen platform gives one)");
            return;
        }
        form->setScreen(screen);
        form->move(screen->geometry().topLeft() + QPoint(10, 10));
        BenchForm::processEvents();
    }
    const int width = 3840 / scale, height = 2160 / scale;
    form->setClientSize(width * kTwipsPerPixel, height * kTwipsPerPixel);
    BenchForm::processEvents();
    if (form->clientArea().width() != width || form->clientArea().height() != height ||
        form->clientArea().devicePixelRatioF() != scale) {
        state.SkipWithError("the client area could not be made 3840 x 2160 device pixels");
        return;
    }
    form->gridrange = spacing;
    // The first call also allocates the area's drawing; the ones measured
    // draw over it, as a resize with the grid shown does.
    form->drawgrid();
    BenchForm::processEvents();
    double callMicroseconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        form->drawgrid();
        const auto drawn = std::chrono::steady_clock::now();
        BenchForm::processEvents();
        callMicroseconds += std::chrono::duration<double, std::micro>(drawn - start).count();
    }
    state.counters["call_us"] =
        benchmark::Counter(callMicroseconds, benchmark::Counter::kAvgIterations);
}

const bool registered = [] {
    addBenchmark({"ObjRefresh/all12/captions",
                  "ObjRefresh of all twelve panels with captions, then the repaint",
                  Table::Micro,
                  0,
                  {}},
                 objRefreshAll)
        ->Unit(benchmark::kMicrosecond)
        ->Repetitions(kRepetitions);

    // The three spacings with the frame goal are also rows of the micro table.
    for (double spacing : {120.0, 60.0, 30.0, 15.0, 10.0, 5.0, 1.0, 0.1, 0.01, 0.001}) {
        const bool goal = spacing == 120.0 || spacing == 1.0 || spacing == 0.001;
        const QString text = QString::number(spacing);
        Entry e{"drawgrid/" + text.toStdString(),
                "drawgrid at spacing " + text.toStdString() + " on 3840 × 2160, then the repaint",
                Table::GridGrowth,
                goal ? 16000.0 : 0.0,
                {}};
        addBenchmark(e, [spacing](benchmark::State& state) { drawgridAt(state, spacing); })
            ->Unit(benchmark::kMillisecond)
            ->Repetitions(kRepetitions);
    }
    // At scale 2 each line is two device pixels wide: a spacing of 30 twips
    // inks every other pair of device pixels, the densest grid that is still
    // lines, and below a pixel the grid inks every pixel.
    for (double spacing : {120.0, 30.0, 15.0, 1.0, 0.001}) {
        const QString text = QString::number(spacing);
        Entry e{"drawgrid/scale2/" + text.toStdString(),
                "drawgrid at spacing " + text.toStdString() +
                    " on 3840 × 2160 device pixels at scale 2, then the repaint",
                Table::Micro,
                16000.0,
                {}};
        addBenchmark(e, [spacing](benchmark::State& state) { drawgridAt(state, spacing, 2); })
            ->Unit(benchmark::kMillisecond)
            ->Repetitions(kRepetitions);
    }
    return true;
}();

}  // namespace
