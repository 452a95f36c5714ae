// The translucent box with bevelled walls that controls draw behind their contents.
#pragma once

#include <zvk/view/view.h>

// Draws the box over the rectangle at depth -1, its face in the control's colour and its side walls at half that
// colour's alpha, reaching back to depth -1.1.
void drawBox(const Rect& box);

// Fills the area at depth -1 with the colour (an opaque one covers what lies under it exactly).
void fillArea(const Rect& area, const float* colour);

// The box, then drawBlackArea's opaque black over the area: the same pixels as the two calls. In the batch the
// face is left out under the area, whose opaque black would replace every sample there: less to fill.
void drawBoxWithBlackArea(const Rect& box, const Rect& area);
