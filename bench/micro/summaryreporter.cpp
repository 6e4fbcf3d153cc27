/*
 * Splits each batch of runs into per-iteration samples, which accumulate across batches, and the
 * aggregates and failed runs that go to the console.
 */
#include "summaryreporter.h"

void SummaryReporter::ReportRuns(const std::vector<Run>& reports) {
    std::vector<Run> aggregates;
    for (const Run& run : reports) {
        if (run.run_type == Run::RT_Aggregate) {
            aggregates.push_back(run);
            continue;
        }
        // The function name excludes arguments, so variants of one function share an entry.
        Samples& s = samples_[run.run_name.function_name];
        if (run.error_occurred) {
            s.error = run.error_message;
            aggregates.push_back(run);
            continue;
        }
        // The multiplier is units per second: for milliseconds, 1e6 / 1e3 = 1000.
        const double toMicroseconds = 1e6 / benchmark::GetTimeUnitMultiplier(run.time_unit);
        s.microseconds.push_back(run.GetAdjustedRealTime() * toMicroseconds);
        s.cpuMicroseconds.push_back(run.GetAdjustedCPUTime() * toMicroseconds);
        for (const auto& [name, counter] : run.counters) s.counters[name].push_back(counter.value);
    }
    // Repeated benchmarks show their aggregates only; a single run shows itself.
    ConsoleReporter::ReportRuns(aggregates.empty() ? reports : aggregates);
}
