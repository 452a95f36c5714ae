// One display pass of the menu, the toolkit's or the peer's: its phases in milliseconds and its glDrawPixels calls.
#pragma once

struct PassSample {
    double clear, scene, overlay, swap, whole;
    double calls, cells, icons;  // zero for the peer, which the bench does not count
};
