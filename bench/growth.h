// Costs that grow with size: each case timed at sizes that double, the exponent of the size its times follow.
#pragma once

#include <functional>
#include <string>
#include <vector>

struct GrowthCase {
    std::string name;
    std::vector<int> sizes;                 // ascending
    std::function<double(int)> secondsAt;   // the median time of one run at a size
};

// The median of runs repeated until their times add up to a tenth of a second (at least one run); each run times
// its own part and returns it in seconds.
double medianRun(const std::function<double()>& run);

// Times every case at its sizes in turn, skipping a case's larger sizes once the next one would take more than a
// few seconds, and prints each time and the exponent fitted over the sizes run as a Markdown table.
void printGrowth(const std::vector<GrowthCase>& cases);
