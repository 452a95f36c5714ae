// The index a chooser keeps within its list: its options, its pages.
#pragma once

#include <algorithm>
#include <cstddef>

// The index i kept within a list of `count` items; 0 when there are none.
inline int withinList(int i, std::size_t count) {
    return count == 0 ? 0 : std::clamp(i, 0, static_cast<int>(count) - 1);
}
