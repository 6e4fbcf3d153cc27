// The recovery file: the time one edit costs with the recovery file kept up
// to date after it (the bytes made and handed to the file's writer thread),
// beside the same edit with the recovery file left out, and beside the same
// again waiting until the writer has written and synced them, which the
// edit path never does.
#include <QFile>

#include "benchform.h"
#include "catalogue.h"
#include "toolkit/shiftstate.h"

namespace {

enum class Keeping { Without, With, WithSync };

// A rotation of object 0 as a right click makes it (Picture1_MouseDown): one
// undo step, after which the layout differs from the one on disk, so each
// one writes the recovery file anew.
void rotate(benchmark::State& state, Keeping keeping) {
    BenchForm form;
    if (keeping == Keeping::Without)
        QObject::disconnect(&form->history, &UndoHistory::settled, &*form, nullptr);
    form->Picture1_MouseDown(0, kSecondaryButton, 0, 0, 0);
    for (auto _ : state) {
        form->Picture1_MouseDown(0, kSecondaryButton, 0, 0, 0);
        if (keeping == Keeping::WithSync) form->recovery.sync();
    }
    form->recovery.waitUntilWritten();
    if (QFile::exists(form->recovery.path()) != (keeping != Keeping::Without))
        state.SkipWithError("the recovery file is not as this row says");
}

const bool registered = [] {
    addBenchmark({"recovery/rotate/without", "A rotation (Picture1_MouseDown), no recovery file",
                  Table::Micro, 1000, ""},
                 [](benchmark::State& s) { rotate(s, Keeping::Without); })
        ->Unit(benchmark::kMicrosecond)
        ->Repetitions(kRepetitions);
    addBenchmark({"recovery/rotate/with", "– the same, the recovery file handed to its writer",
                  Table::Micro, 1000, ""},
                 [](benchmark::State& s) { rotate(s, Keeping::With); })
        ->Unit(benchmark::kMicrosecond)
        ->Repetitions(kRepetitions);
    addBenchmark({"recovery/rotate/synced", "– the same, waited for until written and synced",
                  Table::Micro, 0, ""},
                 [](benchmark::State& s) { rotate(s, Keeping::WithSync); })
        ->Unit(benchmark::kMicrosecond)
        ->Repetitions(kRepetitions);
    return true;
}();

}  // namespace
