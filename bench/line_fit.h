// The slope of the least-squares line through points.
#pragma once

#include <cstddef>
#include <vector>

// The slope of y over x fitted by least squares; x and y of the same size, at least two distinct x.
inline double leastSquaresSlope(const std::vector<double>& x, const std::vector<double>& y) {
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (std::size_t i = 0; i < x.size(); ++i) sx += x[i], sy += y[i], sxx += x[i] * x[i], sxy += x[i] * y[i];
    const double n = static_cast<double>(x.size());
    return (n * sxy - sx * sy) / (n * sxx - sx * sx);
}
