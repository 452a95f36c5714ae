// Whole cells in a length, with the float rounding of a length made of whole cells forgiven.
#include "cells.h"

#include <algorithm>
#include <cmath>

#include <zvk/view/view.h>

int cellsIn(float length, int limit) {
    // A thousandth of a cell is far more than the rounding of a few float sums and far less than a pixel.
    const double cells = std::floor(static_cast<double>(length) / static_cast<double>(cellSize) + 1e-3);
    return cells > 0 ? static_cast<int>(std::min(cells, static_cast<double>(limit))) : 0;
}
