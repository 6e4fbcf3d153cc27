/*
 * Keeps one list of entries in registration order, which the report's tables walk for their rows.
 */
#include "catalogue.h"

namespace {

// Built on first call, so registrations during other files' static initialisation find it ready.
std::vector<Entry>& entries() {
    static std::vector<Entry> all;
    return all;
}

}  // namespace

benchmark::internal::Benchmark* addBenchmark(Entry entry,
                                             std::function<void(benchmark::State&)> run) {
    benchmark::internal::Benchmark* b = benchmark::RegisterBenchmark(
        entry.name.c_str(), [run](benchmark::State& state) { run(state); });
    entries().push_back(std::move(entry));
    return b;
}

void addRow(Entry entry) {
    entries().push_back(std::move(entry));
}

const std::vector<Entry>& catalogue() {
    return entries();
}
