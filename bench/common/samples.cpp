/*
 * Reduces samples to median and range by sorting its own copy.
 */
#include "samples.h"

#include <algorithm>

Summary summarize(std::vector<double> samples) {
    if (samples.empty()) return {};
    std::sort(samples.begin(), samples.end());
    const size_t n = samples.size();
    // Four samples average [1] and [2]; five take [2].
    const double median = n % 2 == 1 ? samples[n / 2] : (samples[n / 2 - 1] + samples[n / 2]) / 2;
    return {median, samples.front(), samples.back()};
}
