#pragma once

#include <algorithm>
#include <vector>

// Other work on the machine only ever adds time, so the best run shows the program's own
// cost most clearly; the median shows what a user typically waits.
inline double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

inline double Best(const std::vector<double>& values) {
    return *std::min_element(values.begin(), values.end());
}
