// One display pass of the menu or the grid, the toolkit's or the peer's: its phases in milliseconds, its glDrawPixels
// calls, its overlay's glDrawArrays and glDrawElements calls, and the heap allocations its overlay made.
#pragma once

struct PassSample {
    double clear, scene, overlay, swap, whole;
    double calls, cells, icons;  // calls and icons zero for the peer; its cells are the glyph quads of its draw data
    double draws;
    double allocationsInside, allocationsOutside;  // by the toolkit's (or ImGui's) code, and by any other
};
