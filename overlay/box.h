// The translucent box with bevelled walls that controls draw behind their contents.
#pragma once

#include <zvk/view/view.h>

// Draws the box over the rectangle at depth -1, its face in the control's colour and its side walls at half that
// colour's alpha, reaching back to depth -1.1.
void drawBox(const Rect& box);
