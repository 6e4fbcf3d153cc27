// A Run and a drag step while a screen reader listens, beside the same rows
// without one (Command1_Click, drag/step), where the program makes no
// screen-reader text at all.
#include "benchform.h"
#include "catalogue.h"
#include "dragstep.h"
#include "screenreader.h"

namespace {

void runWithScreenReader(benchmark::State& state) {
    ScreenReaderListening listening;
    BenchForm form;
    form->Text6->setText(QStringLiteral("2"));
    bool multiply = true;
    for (auto _ : state) {
        (multiply ? form->Option1 : form->Option2)->setChecked(true);
        form->Command1_Click();
        BenchForm::processEvents();
        multiply = !multiply;
    }
}

void dragStepWithScreenReader(benchmark::State& state) {
    ScreenReaderListening listening;
    BenchForm form;
    int step = 0;
    for (int i = 0; i < 10; ++i) dragStep(*form, 0, step++);
    for (auto _ : state) dragStep(*form, 0, step++);
}

const bool registered = [] {
    addBenchmark({"screenreader/Command1_Click",
                  "Command1_Click as above, with a screen reader listening",
                  Table::Micro,
                  0,
                  {}},
                 runWithScreenReader)
        ->Unit(benchmark::kMicrosecond)
        ->Repetitions(kRepetitions);
    addBenchmark({"screenreader/drag/step",
                  "One drag step as above, with a screen reader listening",
                  Table::Micro,
                  0,
                  {}},
                 dragStepWithScreenReader)
        ->Unit(benchmark::kMicrosecond)
        ->Repetitions(kRepetitions);
    return true;
}();

}  // namespace
