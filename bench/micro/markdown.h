#pragma once

#include <string>

#include "summaryreporter.h"

// The Markdown sections of bench/results.md for the micro-benchmarks and the
// growth series, from the samples gathered and the catalogue's goals.
std::string markdownReport(const SummaryReporter& reporter);
