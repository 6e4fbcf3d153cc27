#pragma once

#include <vector>

// The median of a set of measurements with its range: what bench/results.md
// reports for every figure.
struct Summary {
    double median = 0;
    double min = 0;
    double max = 0;
};

// An empty set gives all zeros.
Summary summarize(std::vector<double> samples);
