// Dragging: one drag step, the same step repeated from 10 to 10,000 times,
// and one drag whose pointer moves from 10 to 10,000 times before the drop.
// The growth series report time and memory per step.
#include <QString>
#include <chrono>
#include <cmath>

#include "benchform.h"
#include "catalogue.h"
#include "dragstep.h"
#include "memory.h"
#include "pointer.h"

namespace {

constexpr int kWarmUpSteps = 10;

// A step whose drop went astray would measure nothing worth having. The
// pointer's positions pass through pixels, so the corner may differ from the
// exact twips by a rounding error.
bool near(QPointF a, QPointF b) {
    return std::abs(a.x() - b.x()) < 0.01 && std::abs(a.y() - b.y()) < 0.01;
}

void checkDropped(benchmark::State& state, Form1& form, int steps) {
    const Panel& panel = *form.Picture1[0];
    if (!near(QPointF(panel.twips().left(), panel.twips().top()), dropCorner(steps - 1)))
        state.SkipWithError("the drag steps did not move the panel");
}

void oneDragStep(benchmark::State& state) {
    BenchForm form;
    int step = 0;
    for (int i = 0; i < kWarmUpSteps; ++i) dragStep(*form, 0, step++);
    for (auto _ : state) dragStep(*form, 0, step++);
    checkDropped(state, *form, step);
}

// Times `steps` calls of `run` and reports the figures per step.
template <typename Run>
void perStep(benchmark::State& state, int steps, Run run) {
    for (auto _ : state) {
        const std::size_t heapBefore = heapInUse();
        const std::size_t residentBefore = residentBytes();
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < steps; ++i) run(i);
        const auto end = std::chrono::steady_clock::now();
        const double heap = static_cast<double>(heapInUse()) - static_cast<double>(heapBefore);
        const double resident =
            static_cast<double>(residentBytes()) - static_cast<double>(residentBefore);
        state.counters[kMicrosecondsPerStep] =
            std::chrono::duration<double, std::micro>(end - start).count() / steps;
        state.counters[kHeapBytesPerStep] = heap / steps;
        state.counters[kResidentBytesPerStep] = resident / steps;
    }
}

void repeatedSteps(benchmark::State& state, int steps) {
    BenchForm form;
    int step = 0;
    for (int i = 0; i < kWarmUpSteps; ++i) dragStep(*form, 0, step++);
    perStep(state, steps, [&](int) { dragStep(*form, 0, step++); });
    checkDropped(state, *form, step);
}

// One press, `moves` pointer moves, then the drop; each move repaints the
// outline. The moves go round ten places, seven on the background and three
// over objects 5 and 11, so that every run of ten moves does the same work
// whatever the length of the drag.
void longDrag(benchmark::State& state, int moves) {
    BenchForm form;
    Panel& panel = *form->Picture1[0];
    const auto move = [&](int i) {
        pointer::dragTo(panel, 3000 + 200 * (i % 10), 200 + 30 * (i % 10));
        BenchForm::processEvents();
    };
    pointer::hover(panel, 100, 60);
    pointer::press(panel, 100, 60);
    for (int i = 0; i < kWarmUpSteps; ++i) move(i);
    perStep(state, moves, move);
    pointer::release(panel, 900, 500);
    BenchForm::processEvents();
    if (!near(QPointF(panel.twips().left(), panel.twips().top()), dropCorner(0)))
        state.SkipWithError("the drag did not drop the panel");
}

const bool registered = [] {
    addBenchmark({"drag/step",
                  "One drag step (hover, press, two moves, drop on the background, ObjRefresh), "
                  "then the repaint",
                  Table::Micro,
                  500.0,
                  {}},
                 oneDragStep)
        ->Unit(benchmark::kMicrosecond)
        ->Repetitions(kRepetitions);

    for (int steps : {10, 100, 1000, 10000}) {
        const std::string n = std::to_string(steps);
        addBenchmark({"growth/dragsteps/" + n, n + " drag steps", Table::DragGrowth, 0,
                      kMicrosecondsPerStep},
                     [steps](benchmark::State& state) { repeatedSteps(state, steps); })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1)
            ->Repetitions(kGrowthRepetitions);
        addBenchmark({"growth/dragmoves/" + n, "one drag of " + n + " moves", Table::MoveGrowth, 0,
                      kMicrosecondsPerStep},
                     [steps](benchmark::State& state) { longDrag(state, steps); })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1)
            ->Repetitions(kGrowthRepetitions);
    }
    return true;
}();

}  // namespace
