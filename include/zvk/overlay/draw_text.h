// Word-wrapped text in a box of the overlay, one 8x8 glyph cell per character.
#pragma once

#include "../api.h"

// Lays out the first `length` bytes of the Windows-1251 `text` in the box whose top-left corner is (x, y)
// in view units, breaking lines at spaces, in the text colour (colour.h), and echoes the whole text and a line feed to
// standard output.
ZVK_API void drawText(float x, float y, float width, float height, const char* text, int length);

// How drawText treats a line break ('\n'): as a blank cell like any other byte the font lacks, or as the end of a line.
enum class LineBreaks { asCells, endLines };
ZVK_API void drawText(float x, float y, float width, float height, const char* text, int length, LineBreaks breaks);
