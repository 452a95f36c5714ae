// Idle cost: the bench's settings screen under each redraw mode, and the peer, each left alone with the pointer away
// from its window; their CPU time and frames over the same span.
#pragma once

// Runs each program in turn on the current display, with the pointer moved to the display's far corner first, and
// prints their CPU time and frames as a Markdown table.
void printIdle();
