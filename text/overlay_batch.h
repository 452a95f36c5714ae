// The overlay's opaque 8x8 cells (glyphs and icons) and its boxes, drawn in order: on the batched path as one
// array of quads over the glyph atlas, on the per-character reference path with one glRasterPos and
// one glDrawPixels a cell and immediate-mode boxes. Both paths give the same pixels. Outside the overlay pass
// every call draws the reference way, at once.
#pragma once

#include "../frame/api.h"

enum CellPath { batchedCells, perCharacterCells };

// How the overlay pass draws; batched by default.
ZVK_API extern CellPath& cellPath;

// The cell of the byte c, or of an icon's 64 green values (bottom row first), with its lower-left corner at
// (x, y) in view units, depth -1, each font pixel textScale x textScale screen pixels. A cell whose raster
// position falls outside the view volume is not drawn.
ZVK_API void drawGlyphCell(float x, float y, char c);
ZVK_API void drawIconCell(float x, float y, const unsigned char* pixels);

// A corner of a box's quad: view units under the frame's projection, and its colour.
struct OverlayVertex {
    float x, y, z;
    float r, g, b, a;
};

// Quads, four corners each, blended with the state the overlay pass sets; the current colour is not changed
// on the batched path and is the last corner's on the per-character one.
ZVK_API void drawQuads(const OverlayVertex* corners, int cornerCount);
// Line segments, two corners each, drawn the same way.
ZVK_API void drawLines(const OverlayVertex* corners, int cornerCount);

// Draws what waits in the batch. Inside the overlay pass the toolkit's controls leave their drawing in the batch
// until the pass ends; a control of the application's own draws unbatched, in order, so it may use GL calls of
// its own.
ZVK_API void flushOverlay();
