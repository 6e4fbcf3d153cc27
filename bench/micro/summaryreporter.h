#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

// Shows the usual console report with the aggregates only, and keeps every
// repetition's figures so that medians and ranges can be written out.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    struct Samples {
        std::vector<double> microseconds;     // real time of one iteration
        std::vector<double> cpuMicroseconds;  // the benchmark thread's CPU time of one iteration
        std::map<std::string, std::vector<double>> counters;
        std::string error;
    };

    void ReportRuns(const std::vector<Run>& reports) override;

    const std::map<std::string, Samples>& samples() const { return samples_; }

private:
    std::map<std::string, Samples> samples_;
};
