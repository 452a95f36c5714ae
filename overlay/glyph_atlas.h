// The glyph atlas: every glyph image of the table and the icons drawn so far, in one nearest-sampled texture.
#pragma once

#include <GL/gl.h>

// The lower-left texel of a cell's 8x8 image in the atlas.
struct AtlasCell {
    int column;
    int row;
};

// 16 columns of cells: 16 rows of glyphs by byte value, then 16 rows of icon cells, the last one white.
constexpr int atlasWidth = 128;
constexpr int atlasHeight = 256;

// Builds the texture from the glyph table, which must be built; needs the GL context. A second call changes nothing.
void buildGlyphAtlas();

// The atlas texture; 0 before the build.
GLuint glyphAtlasTexture();

// The cell that shows the byte c.
AtlasCell glyphAtlasCell(char c);

// A cell of white texels, which the boxes' quads sample.
AtlasCell whiteAtlasCell();

// The cell that shows the icon with these 64 green values, bottom row first, given out at its first use (its pixels
// are read once, by the next uploadNewIcons); false when the atlas holds no room for another icon.
bool iconAtlasCell(const unsigned char* pixels, AtlasCell& cell);

// Copies the icons given cells since the last call into the atlas, which must be bound, under the overlay's state.
void uploadNewIcons();
