// A line of glyph cells for a text edited in place: the part of it in view, a selection inverted, and the caret.
#pragma once

#include "../api.h"

// Draws count bytes of the Windows-1251 text from the byte first on (both kept within the text), as one line of
// 8x8 cells rightward from the lower-left corner (x, y) in view units, depth -1, each cellSize on from the one before
// (the offset summed in float), in the text colour (colour.h); the bytes from invertFrom up to invertTo (indices
// into the text) are drawn inverted, dark where the glyph is lit and in the text colour elsewhere. Echoes the whole
// text and a line feed, as drawText does.
ZVK_API void drawTextLine(float x, float y, const char* text, int first, int count, int invertFrom, int invertTo);

// Where drawTextLine puts the kth cell of a line from x.
ZVK_API float textLineCellX(float x, int k);

// A bar one font pixel wide and a cell high in the colour, on the left column of the cell whose lower-left corner is
// (x, y): the pixels that cell's column would cover, at depth -1.
ZVK_API void drawCaretBar(float x, float y, const float* colour);
