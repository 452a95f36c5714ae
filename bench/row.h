// One line of the benchmark's table.
#pragma once

#include <string>

struct Row {
    std::string figure;
    std::string value;  // a median time, or the range of a count over the frames
    std::string detail;
};
