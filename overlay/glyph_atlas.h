// The glyph atlas: every glyph image of the table, the icons drawn so far and runs of glyphs laid side by side, in
// one nearest-sampled texture.
#pragma once

#include <GL/gl.h>

#include "commands.h"

// The lower-left texel of a cell's 8x8 image in the atlas.
struct AtlasCell {
    int column;
    int row;
};

// The cell area's 16 columns of cells (16 rows of glyphs by byte value, 16 rows of icon cells, the last one
// white, then 16 rows of the inverted glyphs by byte value); right of it, 7 columns of run strips, 256 rows of them.
constexpr int atlasWidth = 1024;
constexpr int atlasHeight = 2048;

constexpr int runStrips = 7 * 256;  // each shows runLength glyph cells side by side

// Builds the texture from the glyph table, which must be built; needs the GL context. A second call changes nothing.
// Every cell holds luminance texels (opaque when sampled), white where its image is lit (for an inverted glyph,
// where it is not) and black elsewhere: GL makes them from the very luminance images that the reference path draws.
void buildGlyphAtlas();

// The atlas texture; 0 before the build.
GLuint glyphAtlasTexture();

// The cell that shows the byte c: its glyph lit on dark, or inverted, dark on lit.
AtlasCell glyphAtlasCell(char c, bool inverted = false);

// A cell of white texels, which the boxes' quads sample.
AtlasCell whiteAtlasCell();

// The cell that shows the icon with these 64 values, bottom row first, given out at its first use (its pixels are
// read once, by the next uploadNewIcons); false when the atlas holds no room for another icon.
bool iconAtlasCell(const unsigned char* pixels, AtlasCell& cell);

// Copies the glyph images into their cells again if the glyphs changed since, into the bound atlas, under the
// overlay's state.
void uploadChangedGlyphs();

// Copies the icons given cells since the last call into the atlas, which must be bound, under the overlay's state.
void uploadNewIcons();

// The lower-left texel of a run strip, 0 <= index < runStrips.
AtlasCell runStrip(int index);

// Writes the glyphs of count bytes (at most runLength) side by side into the strip, in the bound atlas, under the
// overlay's state.
void uploadRun(AtlasCell strip, const char* bytes, int count);
