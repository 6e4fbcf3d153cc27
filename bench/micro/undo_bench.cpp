// The undo history: an undo and a redo of a drag and of a Run, each beside
// the change itself, and the memory the history holds after 10,000 drags.
#include <chrono>
#include <functional>

#include "benchform.h"
#include "catalogue.h"
#include "dragstep.h"
#include "memory.h"
#include "testprobe.h"

namespace {

constexpr const char* kChange = "change_us";
constexpr const char* kUndo = "undo_us";
constexpr const char* kRedo = "redo_us";
constexpr const char* kAlone = "_alone";

double microsecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
        .count();
}

struct Timing {
    double alone = 0, withRepaint = 0;
};

// Adds the microseconds `work` takes, alone and with the repaint after it.
void timed(Timing& timing, const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    timing.alone += microsecondsSince(start);
    BenchForm::processEvents();
    timing.withRepaint += microsecondsSince(start);
}

// Each iteration makes the change, undoes it and redoes it, each timed on
// its own; the change leaves a step each time, so the history stays full.
void changeUndoRedo(benchmark::State& state, const std::function<void(Form1&, int)>& change) {
    BenchForm form;
    int step = 0;
    Timing changing, undoing, redoing;
    for (int i = 0; i < 10; ++i) change(*form, step++);
    for (auto _ : state) {
        timed(changing, [&] { change(*form, step++); });
        timed(undoing, [&] { form->history.undo(); });
        timed(redoing, [&] { form->history.redo(); });
    }
    if (!TestProbe::steps(form->history).canUndo()) state.SkipWithError("the change left no step");
    const auto count = [&](const std::string& name, const Timing& t) {
        const auto perIteration = benchmark::Counter::kAvgIterations;
        state.counters[name] = benchmark::Counter(t.withRepaint, perIteration);
        state.counters[name + kAlone] = benchmark::Counter(t.alone, perIteration);
    };
    count(kChange, changing);
    count(kUndo, undoing);
    count(kRedo, redoing);
}

void drag(Form1& form, int step) {
    dragStep(form, 0, step);
}

// By 2 and by 1/2 in turn, so that the sizes stay where they started.
void run(Form1& form, int step) {
    (step % 2 == 0 ? form.Option1 : form.Option2)->setChecked(true);
    form.Command1_Click();
}

// 10,000 drags, each a step; the history keeps the last UndoHistory::kStepLimit.
void historyAfterDrags(benchmark::State& state) {
    constexpr int kDrags = 10000;
    for (auto _ : state) {
        BenchForm form;
        for (int i = 0; i < 10; ++i) dragStep(*form, 0, i);
        form->history.restart();
        const std::size_t heapBefore = heapInUse();
        const std::size_t residentBefore = residentBytes();
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kDrags; ++i) dragStep(*form, 0, i);
        const double us =
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                .count();
        const double heap = static_cast<double>(heapInUse()) - static_cast<double>(heapBefore);
        const double resident =
            static_cast<double>(residentBytes()) - static_cast<double>(residentBefore);
        const int kept = TestProbe::steps(form->history).count();
        state.counters[kMicrosecondsPerStep] = us / kDrags;
        state.counters[kHeapBytesPerStep] = heap / kDrags;
        state.counters[kResidentBytesPerStep] = resident / kDrags;
        state.counters["heap_bytes_per_kept_step"] = heap / kept;
        state.counters["rss_bytes_per_kept_step"] = resident / kept;
    }
}

// Rows of the change, its undo and its redo: each alone, held to a
// millisecond, and with the repaint it causes.
void addTriple(const std::string& name, const std::string& change,
               std::function<void(Form1&, int)> work, double repaintedGoal = 0) {
    const std::string n = name + "/change";
    addBenchmark({n, change + ", alone", Table::Micro, 0, std::string(kChange) + kAlone},
                 [work](benchmark::State& state) { changeUndoRedo(state, work); })
        ->Unit(benchmark::kMicrosecond)
        ->Repetitions(kRepetitions);
    addRow({n, "– the same, then the repaint", Table::Micro, repaintedGoal, kChange});
    addRow({n, "– its undo (UndoHistory::undo), alone", Table::Micro, 1000,
            std::string(kUndo) + kAlone});
    addRow({n, "– its undo, then the repaint", Table::Micro, 0, kUndo});
    addRow({n, "– its redo (UndoHistory::redo), alone", Table::Micro, 1000,
            std::string(kRedo) + kAlone});
    addRow({n, "– its redo, then the repaint", Table::Micro, 0, kRedo});
}

const bool registered = [] {
    addTriple("undo/drag", "A drag step that makes an undo step (as drag/step)", drag);
    // A Run with its repaint is held to 0.8 ms.
    addTriple("undo/run", "A Run that makes an undo step (as Command1_Click)", run, 800);

    Entry all{"growth/undohistory", "10,000 drag steps, per drag", Table::UndoGrowth, 0,
              kMicrosecondsPerStep};
    addBenchmark(all, historyAfterDrags)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->Repetitions(kGrowthRepetitions);
    Entry kept{"growth/undohistory", "the same, per step the history keeps", Table::UndoGrowth, 0,
               kMicrosecondsPerStep};
    kept.heapCounter = "heap_bytes_per_kept_step";
    kept.residentCounter = "rss_bytes_per_kept_step";
    addRow(kept);
    return true;
}();

}  // namespace
