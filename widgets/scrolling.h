// The scrolling that the list box and the text view share: a position in whole lines, moved one line at a time by
// the arrow cells, the keys and the wheel, never above the first line or past the last position.
#pragma once

#include <zvk/view/view.h>

// One line up (step -1) or down (step 1) from position, kept within [0, last]; step 0 changes nothing.
int scrolled(int position, int step, int last);
// The step of a special key: -1 for Up and Page Up, 1 for Down and Page Down, 0 for any other key.
int keyStep(int key);
// The step of a wheel notch: -1 a line up, 1 a line down.
int wheelStep(int lines);
// The position after a press at (x, y): one line up on the up arrow's cell, then one down on the down arrow's.
int pressedOnArrows(int position, int last, const Rect& upArrow, const Rect& downArrow, float x, float y);
