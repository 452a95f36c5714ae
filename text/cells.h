// Opaque 8x8 cells on the overlay, glyphs and icons: textured quads from the glyph atlas in batches, or the
// per-character reference path of one glRasterPos and one glDrawPixels a cell; both give the same pixels.
#pragma once

#include "../frame/api.h"

enum CellPath { batchedCells, perCharacterCells };

// How cells are drawn; batched by default.
ZVK_API extern CellPath cellPath;

// The cell of the byte c, or of an icon's 64 green values (bottom row first), with its lower-left corner at
// (x, y) in view units, depth -1, each font pixel textScale x textScale screen pixels. A cell whose raster
// position falls outside the view volume is not drawn.
ZVK_API void drawGlyphCell(float x, float y, char c);
ZVK_API void drawIconCell(float x, float y, const unsigned char* pixels);

// Draws the batched cells now. Inside the overlay pass cells wait in the batch until the control that drew
// them is done; a control that draws over its own text with GL calls of its own flushes first.
ZVK_API void flushCells();

// Inside the overlay pass cells wait for flushCells; outside it each drawing call flushes its own.
void holdCells(bool hold);
void flushUnlessHeld();
