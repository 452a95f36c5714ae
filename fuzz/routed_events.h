// The events every fuzz target of the controls decodes alike, each from its arguments off the input: pointer
// positions as X delivers them (16-bit, signed), window sides from 0 to 4096 pixels.
#pragma once

#include "input_reader.h"

// A button byte, then x and y: a press (GLUT_DOWN) or a release (GLUT_UP) routed to the controls.
void routeButtonFrom(InputReader& in, int state);
// x and y: motion with no button held, or with one held.
void routePassiveMotionFrom(InputReader& in);
void routeMotionFrom(InputReader& in);
// A width and a height: the window reshaped.
void reshapeFrom(InputReader& in);
