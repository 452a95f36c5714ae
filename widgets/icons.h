// The opaque pieces that several controls draw: the 8x8 icons and the black areas behind text.
#pragma once

#include "../frame/api.h"

#include <array>

// One byte per pixel, 255 lit and 0 dark, bottom row first as glDrawPixels reads them.
using Icon = std::array<unsigned char, 64>;

ZVK_API extern const Icon& upArrowImage;
ZVK_API extern const Icon& downArrowImage;
ZVK_API extern const Icon& markerImage;

// Draws the icon as an opaque green-and-black cell with its lower-left corner at (x, y), depth -1.
ZVK_API void drawIcon(float x, float y, const Icon& image);

// Fills the rectangle at depth -1 with opaque black, leaving the current colour as it found it.
ZVK_API void drawBlackArea(float left, float bottom, float right, float top);
