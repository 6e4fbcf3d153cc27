// The scaling tool's Run button.
#include "benchform.h"
#include "catalogue.h"

namespace {

// Doubles and halves in turn, so that every call changes every size and the
// sizes stay where they started.
void command1Click(benchmark::State& state) {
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

const bool registered = [] {
    addBenchmark({"Command1_Click",
                  "Command1_Click (scale by 2, then by 1/2), then the repaint",
                  Table::Micro,
                  0,
                  {}},
                 command1Click)
        ->Unit(benchmark::kMicrosecond)
        ->Repetitions(kRepetitions);
    return true;
}();

}  // namespace
