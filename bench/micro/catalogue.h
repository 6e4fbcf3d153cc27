#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

// Every benchmark is registered here with what bench/results.md says about
// it: its table, its row label and the goal it is held against.
enum class Table {
    Micro,        // one operation, time per call
    GridGrowth,   // drawgrid as the spacing shrinks
    DragGrowth,   // one drag step repeated, time and memory per step
    MoveGrowth,   // one drag of many pointer moves, time and memory per move
    UndoGrowth,   // the undo history over many steps, memory per step
    PictureLoad,  // one background picture read, time and memory
};

// Counters every growth benchmark reports, per step.
inline constexpr const char* kMicrosecondsPerStep = "us_per_step";
inline constexpr const char* kHeapBytesPerStep = "heap_bytes_per_step";
inline constexpr const char* kResidentBytesPerStep = "rss_bytes_per_step";

struct Entry {
    std::string name;
    std::string label;
    Table table = Table::Micro;
    // 0 when the figure has no goal of its own.
    double goalMicroseconds = 0;
    // The counter that holds the figure, in microseconds; empty for the real
    // time of one iteration.
    std::string figureCounter;
    // For the growth tables: the counters of heap and resident growth.
    std::string heapCounter = kHeapBytesPerStep;
    std::string residentCounter = kResidentBytesPerStep;
};

// Registers `run` with Google Benchmark under entry.name and notes the entry;
// the caller sets repetitions, units and iterations on what it returns.
benchmark::internal::Benchmark* addBenchmark(Entry entry,
                                             std::function<void(benchmark::State&)> run);
// A further row for a benchmark registered already, read from other counters.
void addRow(Entry entry);
const std::vector<Entry>& catalogue();

// Repetitions of each benchmark; each gives one sample of the median, min
// and max.
inline constexpr int kRepetitions = 9;
inline constexpr int kGrowthRepetitions = 5;
