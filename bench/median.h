// The middle value of a set of measurements.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

// The middle value, or the mean of the two middle ones.
inline double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}
