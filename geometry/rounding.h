// The sign and rounding rules that the sphere mesh is built with; internal to the toolkit, not installed.
#pragma once

#include <cmath>

// x + 0.5 truncated toward zero for x > 0, otherwise x - 0.5 truncated toward zero; the sum in double precision,
// where it is exact.
inline int roundHalfAwayFromZero(float x) {
    return x > 0 ? static_cast<int>(x + 0.5) : static_cast<int>(x - 0.5);
}

// 1 for x > 0, -1 for x < 0 or not a number, 0 for either zero.
inline int signOf(float x) {
    if (x > 0) return 1;
    if (x < 0 || std::isnan(x)) return -1;
    return 0;
}
