// The glyph atlas texture: glyph cells by byte value, icon cells given out at their first use.
#include "glyph_atlas.h"

#include <array>
#include <cstddef>

#include "font.h"

namespace {

constexpr int cellsPerRow = atlasWidth / 8;
constexpr int glyphCells = 256;
constexpr int iconCells = cellsPerRow * atlasHeight / 8 - glyphCells - 1;
constexpr int whiteCell = glyphCells + iconCells;  // the last cell

GLuint texture = 0;                                   // the atlas, once built
std::array<const unsigned char*, iconCells> icons{};  // the icon shown in each icon cell, in order of first use
int iconCount = 0;                                    // icon cells given out

using CellTexels = std::array<GLubyte, 4 * 64>;

// Opaque texels: red 0, blue 0, alpha 255 and the green value, as glDrawPixels with GL_GREEN writes them.
CellTexels texels(const float* image) {
    CellTexels cell{};
    for (std::size_t i = 0; i < 64; ++i) cell[4 * i + 1] = static_cast<GLubyte>(image[i] * 255), cell[4 * i + 3] = 255;
    return cell;
}

CellTexels texels(const unsigned char* pixels) {
    CellTexels cell{};
    for (std::size_t i = 0; i < 64; ++i) cell[4 * i + 1] = pixels[i], cell[4 * i + 3] = 255;
    return cell;
}

AtlasCell cellAt(int index) { return {index % cellsPerRow * 8, index / cellsPerRow * 8}; }

// Writes one cell's texels, with the default unpacking, leaving the texture binding as it found it.
void upload(AtlasCell cell, const CellTexels& cellTexels) {
    glPushAttrib(GL_TEXTURE_BIT);
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, cell.column, cell.row, 8, 8, GL_RGBA, GL_UNSIGNED_BYTE, cellTexels.data());
    glPopClientAttrib();
    glPopAttrib();
}

}  // namespace

void buildGlyphAtlas() {
    if (texture != 0) return;
    glPushAttrib(GL_TEXTURE_BIT);
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, atlasWidth, atlasHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glPopAttrib();
    for (int byte = 0; byte < glyphCells; ++byte) upload(cellAt(byte), texels(glyphImage(static_cast<char>(byte))));
    CellTexels white;
    white.fill(255);
    upload(cellAt(whiteCell), white);
}

GLuint glyphAtlasTexture() { return texture; }

AtlasCell glyphAtlasCell(char c) { return cellAt(static_cast<unsigned char>(c)); }

AtlasCell whiteAtlasCell() { return cellAt(whiteCell); }

bool iconAtlasCell(const unsigned char* pixels, AtlasCell& cell) {
    int i = 0;
    while (i < iconCount && icons[static_cast<std::size_t>(i)] != pixels) ++i;
    if (i == iconCells) return false;
    cell = cellAt(glyphCells + i);
    if (i == iconCount) {
        icons[static_cast<std::size_t>(iconCount++)] = pixels;
        upload(cell, texels(pixels));
    }
    return true;
}
