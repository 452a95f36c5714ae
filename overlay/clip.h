// What of a drawing command lies inside a control's rectangle: whole glyph cells and icons, the parts of boxes,
// areas and lines.
#pragma once

#include <zvk/view/view.h>

#include "commands.h"

// Trims the command to the rectangle; false when nothing of it is left to draw.
bool clipTo(const Rect& clip, DrawCommand& command);
