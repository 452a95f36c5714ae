// Medians and ranges of one field over a run's samples, for the benchmark's tables.
#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "median.h"

// The lowest and highest value, as "7" or "5 to 7".
template <typename Sample>
std::string rangeOf(const std::vector<Sample>& samples, double Sample::*field) {
    const auto less = [field](const Sample& a, const Sample& b) { return a.*field < b.*field; };
    const auto [low, high] = std::minmax_element(samples.begin(), samples.end(), less);
    const long lowest = std::lround((*low).*field), highest = std::lround((*high).*field);
    return lowest == highest ? std::to_string(lowest) : std::to_string(lowest) + " to " + std::to_string(highest);
}

// The median of one field over the samples.
template <typename Sample>
double medianOf(const std::vector<Sample>& samples, double Sample::*field) {
    std::vector<double> values;
    for (const Sample& sample : samples) values.push_back(sample.*field);
    return median(values);
}
