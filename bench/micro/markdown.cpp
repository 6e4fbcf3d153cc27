/*
 * Turns the samples gathered by a finished benchmark run into one Markdown text of tables. Each
 * table function walks the catalogue in registration order, picks its entries, looks their samples
 * up in the reporter by name and appends a row for each one found, so a benchmark that did not run
 * leaves no row. The helpers return the inner text of one or more cells without the outer bars,
 * which the table functions add. Nothing here changes the reporter or the catalogue; both must be
 * filled before the report is made.
 */
#include "markdown.h"

#include <cstdio>
#include <sstream>

#include "catalogue.h"
#include "samples.h"

namespace {

// The buffer bounds the text: snprintf cuts a value needing more than 63 characters instead of
// writing past the end.
std::string fixed(double v, int decimals) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, v);
    return buffer;
}

// Three significant digits or so, whatever the size.
std::string number(double v) {
    // Decimals follow the magnitude, since memory growth can be negative: -250.4 gives "-250", as
    // 250.4 gives "250".
    const double a = v < 0 ? -v : v;
    // 12.34 gives "12.3", 1.234 gives "1.23" and 0.5 gives "0.500". The choice is made before
    // rounding, so 99.96 comes out as "100.0".
    return fixed(v, a >= 100 ? 0 : a >= 10 ? 1 : a >= 1 ? 2 : 3);
}

// Fills three cells: median, min, max. Samples are in microseconds, so a scale of 1e-3 prints
// milliseconds.
std::string range(const Summary& s, double scale = 1) {
    return number(s.median * scale) + " | " + number(s.min * scale) + " | " + number(s.max * scale);
}

// Fills the last two cells of a row, and without a goal returns the bar alone so that the column
// count still holds. A median of 80 against a goal of 100 gives "100 | 0.800 met". The unrounded
// figures decide, so 100.04 against 100 prints 1.000 and still falls short.
std::string verdict(double median, double goal) {
    if (goal <= 0) return " | ";
    return number(goal) + " | " + fixed(median / goal, 3) +
           (median <= goal ? " met" : " **short**");
}

// Null when the entry's benchmark has no samples. Rows added with addRow share one name, so they
// get the same samples here and differ only in the counters they read. The pointer leads into the
// reporter's own map, so the reporter must outlive it.
const SummaryReporter::Samples* find(const SummaryReporter& reporter, const Entry& e) {
    const auto it = reporter.samples().find(e.name);
    return it == reporter.samples().end() ? nullptr : &it->second;
}

// The real time per iteration, or the counter the entry names. A counter that was not reported
// gives all zeros, which in the table looks like a measured zero.
Summary figure(const SummaryReporter::Samples& s, const Entry& e) {
    if (e.figureCounter.empty()) return summarize(s.microseconds);
    const auto it = s.counters.find(e.figureCounter);
    return it == s.counters.end() ? Summary{} : summarize(it->second);
}

double counterMedian(const SummaryReporter::Samples& s, const std::string& name) {
    const auto it = s.counters.find(name);
    return it == s.counters.end() ? 0 : summarize(it->second).median;
}

void microTable(std::ostringstream& md, const SummaryReporter& reporter) {
    md << "## Micro-benchmarks\n\n"
       << "A real Form1 under the offscreen platform; " << kRepetitions
       << " repetitions of each, every repetition the mean of as many calls as fill it. "
          "Times are real (wall-clock) time; the CPU column is the CPU time of the thread that "
          "runs the window, without the painter's helper threads or waiting for the disk.\n\n"
       << "| Benchmark | Median (µs) | Min (µs) | Max (µs) | CPU, median (µs) | Goal (µs) | "
          "Median / goal |\n"
       << "|---|---:|---:|---:|---:|---:|---|\n";
    for (const Entry& e : catalogue()) {
        // An entry of another table also gets a row here once it has a goal, because this is the
        // table that prints the catalogue's goals.
        if (e.table != Table::Micro && e.goalMicroseconds == 0) continue;
        const SummaryReporter::Samples* s = find(reporter, e);
        if (!s) continue;
        if (!s->error.empty()) {
            // The message takes the median's cell; the empty cells after it make up the seven
            // columns.
            md << "| " << e.label << " | not measured: " << s->error << " | | | | | |\n";
            continue;
        }
        const Summary f = figure(*s, e);
        md << "| " << e.label << " | " << range(f) << " | "
           << number(summarize(s->cpuMicroseconds).median) << " | "
           << verdict(f.median, e.goalMicroseconds) << " |\n";
    }
    md << "\n";
}

void growthTable(std::ostringstream& md, const SummaryReporter& reporter, Table table,
                 const char* title, const char* what, const char* description) {
    md << "## " << title << "\n\n"
       << description << " " << kGrowthRepetitions
       << " repetitions; heap growth is malloc's count of bytes in use, resident growth the "
          "process's resident size, each after less before.\n\n"
       << "| Run | Time per " << what << ", median (µs) | Min (µs) | Max (µs) | Heap growth per "
       << what << " (bytes) | Resident growth per " << what << " (bytes) |\n"
       << "|---|---:|---:|---:|---:|---:|\n";
    // The first and last rows actually printed, for the comparison below the table. Registration
    // must therefore go from the shortest run to the longest for that sentence to show growth.
    const Entry* first = nullptr;
    const Entry* last = nullptr;
    for (const Entry& e : catalogue()) {
        if (e.table != table) continue;
        const SummaryReporter::Samples* s = find(reporter, e);
        if (!s) continue;
        if (!first) first = &e;
        last = &e;
        md << "| " << e.label << " | " << range(figure(*s, e)) << " | "
           << number(counterMedian(*s, e.heapCounter)) << " | "
           << number(counterMedian(*s, e.residentCounter)) << " |\n";
    }
    md << "\n";
    // With one row or none there is nothing to compare. The lookups inside cannot return null,
    // since both pointers are set only after a successful find.
    if (first && last && first != last) {
        const double from = figure(*find(reporter, *first), *first).median;
        const double to = figure(*find(reporter, *last), *last).median;
        md << "Time per " << what << ", " << last->label << " against " << first->label << ": "
           << fixed(to / from, 2) << "×; heap growth per " << what << " over " << last->label
           << ": " << number(counterMedian(*find(reporter, *last), last->heapCounter))
           << " bytes.\n\n";
    }
}

void gridTable(std::ostringstream& md, const SummaryReporter& reporter) {
    md << "## Growth: drawgrid as the spacing shrinks\n\n"
       << "drawgrid on a 3840 × 2160 pixel client area, then the repaint it causes; the last "
          "column is the drawgrid call alone. "
       << kRepetitions << " repetitions of each.\n\n"
       << "| Spacing (twips) | Median (ms) | Min (ms) | Max (ms) | drawgrid alone, median (ms) "
          "| Median / 16 ms |\n|---:|---:|---:|---:|---:|---|\n";
    for (const Entry& e : catalogue()) {
        if (e.table != Table::GridGrowth) continue;
        const SummaryReporter::Samples* s = find(reporter, e);
        if (!s) continue;
        const Summary f = figure(*s, e);
        // The spacing is the part of the name after its last slash. Times are stored in
        // microseconds, so 16 ms is 16000: a median of 8000 prints "0.500 met". This limit is
        // fixed here and in the heading, apart from the entry's own goal.
        md << "| " << e.name.substr(e.name.rfind('/') + 1) << " | " << range(f, 1e-3) << " | "
           << number(counterMedian(*s, "call_us") / 1000) << " | " << fixed(f.median / 16000, 3)
           << (f.median <= 16000 ? " met" : " **short**") << " |\n";
    }
    md << "\n";
}

void pictureTable(std::ostringstream& md, const SummaryReporter& reporter) {
    md << "## Background pictures\n\n"
       << "loadPicture of a picture made by the benchmark, on the benchmark's offscreen screens, "
          "the largest of which (1920 × 1080) bounds what is read; peak is the process's resident "
          "high-water mark during the read above what "
          "was resident before it, kept the bytes of the picture held afterwards. 5 "
          "repetitions.\n\n"
       << "| Picture | Load, median (ms) | Min (ms) | Max (ms) | Peak above the start (MiB) | "
          "Kept (MiB) |\n|---|---:|---:|---:|---:|---:|\n";
    for (const Entry& e : catalogue()) {
        if (e.table != Table::PictureLoad) continue;
        const SummaryReporter::Samples* s = find(reporter, e);
        if (!s) continue;
        if (!s->error.empty()) {
            md << "| " << e.label << " | not measured: " << s->error << " | | | | |\n";
            continue;
        }
        // The two counters hold bytes; dividing by 1 << 20 makes 3145728 print as "3.00" MiB.
        md << "| " << e.label << " | " << range(figure(*s, e), 1e-3) << " | "
           << number(counterMedian(*s, "peak_bytes") / (1 << 20)) << " | "
           << number(counterMedian(*s, "kept_bytes") / (1 << 20)) << " |\n";
    }
    md << "\n";
}

// Figures the speed goals compare within one run.
void ratioTable(std::ostringstream& md, const SummaryReporter& reporter) {
    struct Ratio {
        const char *label, *numerator, *denominator;
        double goal;
    };
    // The names must match the registered ones exactly; a pair with no match drops out without a
    // message.
    const Ratio ratios[] = {
        {"A repaint with a picture against one without", "repaint/picture", "repaint/plain", 1.2},
        {"A resize step with the grid on against one without", "resize/grid", "resize/plain", 1.2},
    };
    md << "| Ratio | Median / median | Goal | Verdict |\n|---|---:|---:|---|\n";
    for (const Ratio& r : ratios) {
        const Entry* top = nullptr;
        const Entry* bottom = nullptr;
        for (const Entry& e : catalogue()) {
            if (e.name == r.numerator) top = &e;
            if (e.name == r.denominator) bottom = &e;
        }
        const SummaryReporter::Samples* a = top ? find(reporter, *top) : nullptr;
        const SummaryReporter::Samples* b = bottom ? find(reporter, *bottom) : nullptr;
        // A ratio needs both sides from this run, each free of errors.
        if (!a || !b || !a->error.empty() || !b->error.empty()) continue;
        // Medians of 115 and 100 give 1.150, which meets a goal of 1.2.
        const double ratio = figure(*a, *top).median / figure(*b, *bottom).median;
        md << "| " << r.label << " | " << fixed(ratio, 3) << " | " << fixed(r.goal, 2) << " | "
           << (ratio <= r.goal ? "met" : "**short**") << " |\n";
    }
    md << "\n";
}

}  // namespace

std::string markdownReport(const SummaryReporter& reporter) {
    std::ostringstream md;
    // The ratio table has no heading of its own, so it must directly follow the micro-benchmarks
    // to stand in their section. The blank line each table ends with keeps the next text from
    // being read as another row.
    microTable(md, reporter);
    ratioTable(md, reporter);
    pictureTable(md, reporter);
    gridTable(md, reporter);
    growthTable(md, reporter, Table::DragGrowth, "Growth: drag steps", "step",
                "One run of 10,000 drag steps on one window, after 10 unmeasured ones: the time "
                "per step in each stretch of the run, and the memory gained from the start of the "
                "run to the end of the stretch, over the steps so far.");
    growthTable(md, reporter, Table::MoveGrowth, "Growth: one drag of many pointer moves", "move",
                "Drags of N pointer moves each, as many drags as make 10,000 moves: the time per "
                "move (the moves alone, not the press and the drop), and the memory gained over "
                "all the drags, per move.");
    growthTable(md, reporter, Table::UndoGrowth, "Growth: the undo history", "step",
                "10,000 drag steps on one window, each an undo step, of which the history keeps "
                "the last 1,000: the memory gained over the run, per drag and per step kept.");
    return md.str();
}
