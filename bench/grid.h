// The grid's figures: N controls of a game menu's mix at 1280x1024, drawn by the toolkit and by the peer.
#pragma once

// Measures the grid at each size against the peer, in the toolkit's 1280x1024 window with no other control, and
// prints each size's overlay times and ratio, draw calls, allocations a frame and glyphs, the cost of a control
// fitted over the sizes, and which targets the run met (those of a run on two cores when it is one).
void printGrid(bool twoCores);
