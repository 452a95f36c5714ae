// The overlay's opaque 8x8 cells (glyphs and icons), its boxes and lines, in drawing order. While a control of the
// toolkit's own draws on the batched path they wait as one array of textured quads over the glyph atlas; everywhere
// else they are drawn the reference way, at once: one glRasterPos and one glDrawPixels a cell, immediate-mode boxes.
// Both ways give the same pixels.
#pragma once

#include "../zvk_internal.h"

// The cell of the byte c, or of an icon's 64 green values (bottom row first), with its lower-left corner at
// (x, y) in view units, depth -1, each font pixel textScale x textScale screen pixels. A cell whose raster
// position falls outside the view volume is not drawn.
// An inverted glyph cell is dark where the glyph is lit and in the text colour elsewhere.
void drawGlyphCell(float x, float y, char c, bool inverted = false);
void drawIconCell(float x, float y, const unsigned char* pixels);
// The cells of count bytes rightward from the lower-left corner (x, y), each cellSize on from the one before (the
// offset summed in float). In the batch a run of up to runLength cells that lie side by side is one quad over a
// strip of the atlas that keeps the run.
// The cells from invertFrom up to invertTo (indices into chars) are drawn inverted, each on its own.
void drawGlyphLine(float x, float y, const char* chars, int count, int invertFrom = 0, int invertTo = 0);
// Where drawGlyphLine puts the kth cell of a line from x.
float glyphLineCellX(float x, int k);
// A bar one font pixel wide and a cell high in the colour, on the left column of the cell whose lower-left corner
// is (x, y): the pixels that cell's column would cover, at depth -1.
void drawCaretBar(float x, float y, const float* colour);

// A corner of a box's quad or a line: view units, and its colour.
struct OverlayVertex {
    float x, y, z;
    float r, g, b, a;
};

// Quads, four corners each, and line segments, two corners each, blended with the overlay's state. The current
// colour is left as it was.
ZVK_INTERNAL void drawQuads(const OverlayVertex* corners, int cornerCount);
ZVK_INTERNAL void drawLines(const OverlayVertex* corners, int cornerCount);

// Draws what waits in the batch, under the overlay pass's state.
ZVK_INTERNAL void flushOverlay();
