// Layout files: loadfile of a full 2.0 file and of a 1.1 file, savefile, and
// a load followed by a save, which together have a goal of 100 µs.
#include <QFile>
#include <QTemporaryDir>

#include "benchform.h"
#include "catalogue.h"
#include "layoutfile/durablewrite.h"
#include "toolkit/prompter.h"

namespace {

QString dataFile(const char* name) {
    return QStringLiteral(KOVELTA_BENCH_DATA "/") + QLatin1String(name);
}

// The room names the two files hold: a load that missed them measured
// nothing worth having.
QString roomOf(bool oldFormat) {
    return oldFormat ? QStringLiteral("寝室") : QStringLiteral("居間");
}

// Untimed, as Load does before loading: the default layout, repainted, and
// the old-file question answered Yes ahead.
void resetForLoad(benchmark::State& state, BenchForm& form, bool oldFormat) {
    state.PauseTiming();
    form->init();
    BenchForm::processEvents();
    if (oldFormat) form.prompter.messageAnswers.push_back(kAnswerYes);
    state.ResumeTiming();
}

// As Load does it: init, then loadfile. Only loadfile is timed; the repaint
// it causes runs untimed before the next call.
void loadFile(benchmark::State& state, const QString& file, bool oldFormat) {
    BenchForm form;
    for (auto _ : state) {
        resetForLoad(state, form, oldFormat);
        form->loadfile(file);
    }
    if (!form.prompter.messageAnswers.empty() || form->Text7->text() != roomOf(oldFormat))
        state.SkipWithError("the file was not loaded");
}

// The slowest files the loader reads: as large as it reads, and all of it one
// item, with the file ending there so that the holders keep it and every
// later step takes it again. Timed as the Load command runs it, from the file
// dialog's answer to the layout read (one undo step, the layout reset,
// loadfile), since loadfile alone, outside any step, would settle each handler
// it runs as an undo step of its own; with `repaint`, until the window is
// drawn again.
void loadLargestFile(benchmark::State& state, const QByteArray& start, bool repaint) {
    BenchForm form;
    const QString file = form.folder() + QStringLiteral("largest.txt");
    QByteArray bytes = start;
    bytes += QByteArray((1 << 20) - bytes.size(), '9');
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size()) {
        state.SkipWithError("the file could not be written");
        return;
    }
    out.close();
    for (auto _ : state) {
        resetForLoad(state, form, false);
        form.prompter.fileAnswers.emplace_back(file);
        form->m_load_Click();
        if (repaint) BenchForm::processEvents();
    }
    if (!form.prompter.fileAnswers.empty() || form->Text7->text().isEmpty())
        state.SkipWithError("the file was not loaded");
}

// Saves the layout of the full 2.0 file.
void saveFile(benchmark::State& state) {
    BenchForm form;
    form->init();
    form->loadfile(dataFile("furnished-2.0.txt"));
    BenchForm::processEvents();
    const QString file = form.folder() + QStringLiteral("Living room.txt");
    for (auto _ : state) form->savefile(file);
    if (!QFile::exists(file)) state.SkipWithError("savefile wrote no file");
}

// Load (init, loadfile) and save again, as a user who opens a layout and
// saves it right away; init runs untimed.
void loadThenSave(benchmark::State& state, const QString& file, bool oldFormat) {
    BenchForm form;
    const QString saved = form.folder() + QStringLiteral("saved.txt");
    for (auto _ : state) {
        resetForLoad(state, form, oldFormat);
        form->loadfile(file);
        form->savefile(saved);
    }
    if (form->Text7->text() != roomOf(oldFormat) || !QFile::exists(saved))
        state.SkipWithError("the file was not loaded and saved");
}

// The floor under a save: replacing a file of a layout's size the way a save
// does (a temporary file written and synced, the old file kept until the
// rename and the folder sync are done), without making its contents.
void safeReplace(benchmark::State& state) {
    QFile layout(dataFile("furnished-2.0.txt"));
    if (!layout.open(QIODevice::ReadOnly)) {
        state.SkipWithError("the layout file cannot be read");
        return;
    }
    const QByteArray bytes = layout.readAll();
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("replaced.txt"));
    for (auto _ : state) {
        if (replaceFileDurably(file, bytes)) state.SkipWithError("the file could not be replaced");
    }
}

const bool registered = [] {
    const auto micro = [](benchmark::internal::Benchmark* b) {
        b->Unit(benchmark::kMicrosecond)->Repetitions(kRepetitions);
    };
    micro(addBenchmark(
        {"loadfile/2.0", "loadfile of a full 2.0 file", Table::Micro, 0, {}},
        [](benchmark::State& s) { loadFile(s, dataFile("furnished-2.0.txt"), false); }));
    micro(addBenchmark(
        {"loadfile/1.1",
         "loadfile of a 1.1 file (old-file question answered Yes)",
         Table::Micro,
         0,
         {}},
        [](benchmark::State& s) { loadFile(s, dataFile("furnished-1.1.txt"), true); }));
    // One number-like item (too large for a double) where the room corner
    // belongs, which twelve size fields take.
    const QByteArray number = "\"2.0\"\r\n1,1\r\n\"R\",";
    addBenchmark({"loadfile/largest",
                  "Load of a 1 MiB file, one number-like item where the room corner belongs",
                  Table::Micro,
                  30000.0,
                  {}},
                 [=](benchmark::State& s) { loadLargestFile(s, number, false); })
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(3);
    // One unclosed quoted text where the room's name belongs, which the room
    // and every object take as their names, the panels as captions.
    const QByteArray name = "\"2.0\"\r\n1,1\r\n\"";
    addBenchmark({"loadfile/largestname",
                  "Load of a 1 MiB file, one text where the room's name belongs, then the repaint",
                  Table::Micro,
                  50000.0,
                  {}},
                 [=](benchmark::State& s) { loadLargestFile(s, name, true); })
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(3);
    micro(addBenchmark({"safereplace",
                        "replacing a file of the same size as a save does, alone",
                        Table::Micro,
                        0,
                        {}},
                       safeReplace));
    micro(addBenchmark({"savefile", "savefile of the full layout", Table::Micro, 0, {}}, saveFile));
    micro(addBenchmark(
        {"loadfile+savefile/2.0",
         "loadfile of the 2.0 file, then savefile",
         Table::Micro,
         100.0,
         {}},
        [](benchmark::State& s) { loadThenSave(s, dataFile("furnished-2.0.txt"), false); }));
    micro(addBenchmark(
        {"loadfile+savefile/1.1",
         "loadfile of the 1.1 file, then savefile",
         Table::Micro,
         100.0,
         {}},
        [](benchmark::State& s) { loadThenSave(s, dataFile("furnished-1.1.txt"), true); }));
    return true;
}();

}  // namespace
