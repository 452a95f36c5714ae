// The opaque pieces that several controls draw: the 8x8 icons and the black areas behind text.
#pragma once

#include <array>

// One byte per pixel, 255 lit and 0 dark, bottom row first as glDrawPixels reads them.
using Icon = std::array<unsigned char, 64>;

extern const Icon upArrowImage;
extern const Icon downArrowImage;
extern const Icon markerImage;

// Draws the icon as an opaque green-and-black cell with its lower-left corner at (x, y), depth -1.
void drawIcon(float x, float y, const Icon& image);

// Fills the rectangle at depth -1 with opaque black, leaving the current colour as it found it.
void drawBlackArea(float left, float bottom, float right, float top);
