// The pieces that controls draw on the overlay besides text: 8x8 icons, the bevelled boxes, the black areas behind
// text, filled areas and lines.
#pragma once

#include "../api.h"
#include "../view/view.h"

#include <array>

// One byte per pixel, 255 lit and 0 dark, bottom row first as glDrawPixels reads them.
using Icon = std::array<unsigned char, 64>;

// Draws the icon as an opaque green-and-black cell with its lower-left corner at (x, y), depth -1. Inside the
// overlay pass the image is read when the pass draws it, so it must stay as it is until the pass ends.
ZVK_API void drawIcon(float x, float y, const Icon& image);

// How far back a box's side walls reach from its face at depth -1: to depth -boxWallBack.
constexpr float boxWallBack = 1.1f;

// Draws the translucent box with bevelled walls over the rectangle at depth -1, its face in the control's colour
// (colour.h) and its side walls at half that colour's alpha, reaching back to depth -boxWallBack.
ZVK_API void drawBox(const Rect& box);

// The box, then drawBlackArea's opaque black over the area: the same pixels as the two calls, drawn faster.
ZVK_API void drawBoxWithBlackArea(const Rect& box, const Rect& area);

// Fills the rectangle at depth -1 with opaque black, leaving the current colour as it found it.
ZVK_API void drawBlackArea(float left, float bottom, float right, float top);

// Fills the area at depth -1 with the colour (an opaque one covers what lies under it exactly).
ZVK_API void fillArea(const Rect& area, const float* colour);

// A line from (x0, y0) to (x1, y1) at depth -1 in the colour.
ZVK_API void drawLine(float x0, float y0, float x1, float y1, const float* colour);
