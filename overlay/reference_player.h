// The reference player: the overlay's commands drawn at once under the GL state in force, one glRasterPos and one
// glDrawPixels a cell, and quads and lines in immediate mode.
#pragma once

#include <cstddef>

#include "commands.h"

// Draws the count commands in order. Glyph cells are drawn with depth testing off, as text always is; everything
// else under the state in force. Each pixel of a cell covers textScale x textScale screen pixels; a cell whose
// raster position falls outside the view volume is not drawn. The current colour, the pixel transfer and the zoom
// are given back.
void playReference(const DrawCommand* commands, std::size_t count);
