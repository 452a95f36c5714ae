// The opaque pieces that controls draw on the overlay: 8x8 icons and the black areas behind text.
#pragma once

#include "../api.h"

#include <array>

// One byte per pixel, 255 lit and 0 dark, bottom row first as glDrawPixels reads them.
using Icon = std::array<unsigned char, 64>;

// Draws the icon as an opaque green-and-black cell with its lower-left corner at (x, y), depth -1.
ZVK_API void drawIcon(float x, float y, const Icon& image);

// Fills the rectangle at depth -1 with opaque black, leaving the current colour as it found it.
ZVK_API void drawBlackArea(float left, float bottom, float right, float top);
