// Plan drawing: ObjRefresh of every panel, and drawgrid at spacings from 120
// twips down to 0.001 on a 3840 x 2160 pixel client area.
#include <QString>
#include <chrono>

#include "benchform.h"
#include "catalogue.h"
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

void drawgridAt(benchmark::State& state, double spacing) {
    BenchForm form;
    form->setClientSize(3840 * kTwipsPerPixel, 2160 * kTwipsPerPixel);
    BenchForm::processEvents();
    if (form->clientArea().width() != 3840 || form->clientArea().height() != 2160) {
        state.SkipWithError("the client area could not be made 3840 x 2160");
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
    return true;
}();

}  // namespace
