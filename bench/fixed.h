// Numbers and targets as text, for the benchmark's tables.
#pragma once

#include <cstdio>
#include <string>

// A number with a fixed number of decimals.
inline std::string fixed(double value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// Whether a target held, as the tables' summaries say it.
inline const char* met(bool held) { return held ? "met" : "missed"; }
