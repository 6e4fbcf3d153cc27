// Dragging: one drag step; 10,000 steps in a row, measured in stretches; and
// drags whose pointer moves from 10 to 10,000 times before the drop. The
// growth series report time and memory per step.
#include <QString>
#include <chrono>
#include <cmath>
#include <string>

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

double microsecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
        .count();
}

double grownSince(std::size_t before, std::size_t now) {
    return static_cast<double>(now) - static_cast<double>(before);
}

constexpr int kCheckpoints[] = {10, 100, 1000, 10000};

// Appended rather than "/" + ..., which GCC 12 at -O3 warns about wrongly
// (-Wrestrict inside std::string).
std::string suffix(int checkpoint) {
    std::string text = "/";
    text += std::to_string(checkpoint);
    return text;
}

// 10,000 drag steps in one run. Each stretch between checkpoints reports its
// time per step, and the memory gained since the start over the steps so far.
void repeatedSteps(benchmark::State& state) {
    BenchForm form;
    int step = 0;
    for (int i = 0; i < kWarmUpSteps; ++i) dragStep(*form, 0, step++);
    for (auto _ : state) {
        const std::size_t heapBefore = heapInUse();
        const std::size_t residentBefore = residentBytes();
        int done = 0;
        for (int checkpoint : kCheckpoints) {
            const auto start = std::chrono::steady_clock::now();
            const int stretch = checkpoint - done;
            for (; done < checkpoint; ++done) dragStep(*form, 0, step++);
            const std::string s = suffix(checkpoint);
            state.counters[kMicrosecondsPerStep + s] = microsecondsSince(start) / stretch;
            state.counters[kHeapBytesPerStep + s] = grownSince(heapBefore, heapInUse()) / done;
            state.counters[kResidentBytesPerStep + s] =
                grownSince(residentBefore, residentBytes()) / done;
        }
    }
    checkDropped(state, *form, step);
}

// Drags of `moves` pointer moves each, from one press to its drop, until
// 10,000 moves are made. The moves go round ten places, seven on the
// background and three over objects 5 and 11, so that every ten moves do the
// same work whatever the length of the drag; each move repaints the outline.
void longDrags(benchmark::State& state, int moves) {
    BenchForm form;
    Panel& panel = *form->Picture1[0];
    const auto move = [&](int i) {
        pointer::dragTo(panel, 3000 + 200 * (i % 10), 200 + 30 * (i % 10));
        BenchForm::processEvents();
    };
    const auto drag = [&](int count, double* movingMicroseconds) {
        pointer::hover(panel, 100, 60);
        pointer::press(panel, 100, 60);
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < count; ++i) move(i);
        if (movingMicroseconds) *movingMicroseconds += microsecondsSince(start);
        pointer::release(panel, 900, 500);
        BenchForm::processEvents();
    };
    drag(kWarmUpSteps, nullptr);
    const int drags = 10000 / moves;
    for (auto _ : state) {
        const std::size_t heapBefore = heapInUse();
        const std::size_t residentBefore = residentBytes();
        double moving = 0;
        for (int d = 0; d < drags; ++d) drag(moves, &moving);
        const int all = drags * moves;
        state.counters[kMicrosecondsPerStep] = moving / all;
        state.counters[kHeapBytesPerStep] = grownSince(heapBefore, heapInUse()) / all;
        state.counters[kResidentBytesPerStep] = grownSince(residentBefore, residentBytes()) / all;
    }
    // Pressed where it lies after the first drop, a panel whose corner is
    // between pixels is grabbed up to a pixel off the point asked for.
    const QPointF corner(panel.twips().left(), panel.twips().top());
    if (std::abs(corner.x() - dropCorner(0).x()) > 15 ||
        std::abs(corner.y() - dropCorner(0).y()) > 15)
        state.SkipWithError("the drags did not drop the panel");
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

    const std::string steps = "growth/dragsteps";
    int from = 1;
    for (int checkpoint : kCheckpoints) {
        const std::string s = suffix(checkpoint);
        Entry row{steps, "steps " + std::to_string(from) + "–" + std::to_string(checkpoint),
                  Table::DragGrowth, 0, kMicrosecondsPerStep + s};
        row.heapCounter = kHeapBytesPerStep + s;
        row.residentCounter = kResidentBytesPerStep + s;
        if (checkpoint == kCheckpoints[0])
            addBenchmark(row, repeatedSteps)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(1)
                ->Repetitions(kGrowthRepetitions);
        else
            addRow(row);
        from = checkpoint + 1;
    }

    for (int moves : {10, 100, 1000, 10000}) {
        const std::string n = std::to_string(moves);
        addBenchmark({"growth/dragmoves/" + n, "drags of " + n + " moves", Table::MoveGrowth, 0,
                      kMicrosecondsPerStep},
                     [moves](benchmark::State& state) { longDrags(state, moves); })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1)
            ->Repetitions(kGrowthRepetitions);
    }
    return true;
}();

}  // namespace
