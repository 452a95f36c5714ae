// The glyph table: one 8x8 glyph image per byte value, in the form glDrawPixels takes.
#pragma once

#include "../zvk_internal.h"

// A glyph image is 64 floats, 1 for a lit pixel and 0 otherwise: 8 rows of 8, the bottom row first,
// each row from its leftmost pixel: the one form of the glyph's pixels, which the reference path hands to
// glDrawPixels and the glyph atlas to glTexSubImage2D, both as luminance.
struct GlyphTable {
    const float* entries[256];  // entry 128 + b shows the byte b taken as a signed 8-bit value
    const float** middle;       // entries + 128 once built; null before
};

ZVK_INTERNAL extern GlyphTable& glyphTable;

// The image of every byte without a glyph of its own: 64 zeros.
ZVK_INTERNAL extern const float (&blankImage)[64];

// Points every entry at its image. Makes no GL call; a second call changes nothing.
ZVK_INTERNAL void buildGlyphTable();

// A count that changes with every change of the glyphs (setFontGlyphs), for the atlas that copies them.
int glyphGeneration();

// The image drawn for the byte c; the table must be built.
ZVK_INTERNAL const float* glyphImage(char c);
