// A number as text with a fixed number of decimals, for the benchmark's tables.
#pragma once

#include <cstdio>
#include <string>

inline std::string fixed(double value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}
