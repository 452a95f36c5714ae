// The glyph cells of one line, recorded as run commands of up to runLength cells each.
#pragma once

// Records the cells of count bytes rightward from the lower-left corner (x, y), each cellSize on from the one before
// (the offset summed in float), in the text colour; the cells from invertFrom up to invertTo (indices into chars)
// inverted.
void submitGlyphLine(float x, float y, const char* chars, int count, int invertFrom = 0, int invertTo = 0);
