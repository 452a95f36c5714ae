// A panel's areas, from its rectangle, the cell size and how far it scrolls.
#include "panel_layout.h"

#include <algorithm>

#include "placement.h"

PanelLayout layoutOf(const Panel& panel) {
    const float c = cellSize, L = panel.left, T = panel.top, R = panel.right(), B = panel.bottom();
    const Rect track{R - c, T - 4 * c, c, std::max(0.0f, panel.height - 6 * c)};
    // The thumb is as long as the track's share that the inner area shows of the rows, a cell at least.
    const int last = lastScrollOffset(panel);
    const float shown = panel.innerArea().height / c;
    const float rows = shown + static_cast<float>(last);
    const float length = rows > 0 ? std::min(track.height, std::max(c, track.height * shown / rows)) : track.height;
    const float travel = track.height - length;
    const float down = last > 0 ? travel * static_cast<float>(panel.scrollOffset) / static_cast<float>(last) : 0;
    return {{L, T, panel.width, foldedCells * c}, {R - c, T - 3 * c, c, c}, {R - c, B + 2 * c, c, c},
            track, {R - c, track.top - down, c, length}, {R - c, B + c, c, c}};
}
