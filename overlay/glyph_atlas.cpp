// The glyph atlas texture: glyph cells by byte value, icon cells given out at their first use, run strips.
#include "glyph_atlas.h"

#include <array>
#include <cstddef>
#include <cstring>

#include "../text/font.h"
#include "pixel_transfer.h"

namespace {

constexpr int cellsPerRow = 16;  // the cell area's
constexpr int stripsPerRow = (atlasWidth - 8 * cellsPerRow) / (8 * runLength);
constexpr int cellAreaHeight = 256;  // the glyphs and the icons; the inverted glyphs below them
static_assert(runStrips == stripsPerRow * atlasHeight / 8, "the strips fill the atlas right of the cell area");
constexpr int glyphCells = 256;
constexpr int iconCells = cellsPerRow * cellAreaHeight / 8 - glyphCells - 1;
constexpr int whiteCell = glyphCells + iconCells;  // the last cell

GLuint texture = 0;                                   // the atlas, once built
int glyphsCopied = -1;                                // the glyph generation its glyph cells show
std::array<const unsigned char*, iconCells> icons{};  // the icon shown in each icon cell, in order of first use
int iconCount = 0;                                    // icon cells given out
int iconsUploaded = 0;                                // icon cells whose texels are in the texture
constexpr Colour white = {1, 1, 1, 1};                // the inverted glyphs' tint

// Writes an 8x8 luminance image (floats for a glyph, bytes for an icon), or a strip of them side by side, into the
// bound atlas: GL's unpacking turns each value v into the texel v, through the pixel transfer in force, which
// sampling gives as (v, v, v, 1).
void upload(AtlasCell cell, GLenum type, const void* image, int width = 8) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, cell.column, cell.row, width, 8, GL_LUMINANCE, type, image);
}

AtlasCell cellAt(int index) { return {index % cellsPerRow * 8, index / cellsPerRow * 8}; }

AtlasCell invertedCellAt(int byte) { return {byte % cellsPerRow * 8, cellAreaHeight + byte / cellsPerRow * 8}; }

}  // namespace

// Called from initFrame, where the pixel-store and pixel-transfer state are still GL's initial ones.
void buildGlyphAtlas() {
    if (texture != 0) return;
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_LUMINANCE8, atlasWidth, atlasHeight, 0, GL_LUMINANCE, GL_UNSIGNED_BYTE, nullptr);
    uploadChangedGlyphs();
    std::array<GLubyte, 64> lit;
    lit.fill(255);
    upload(cellAt(whiteCell), GL_UNSIGNED_BYTE, lit.data());
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
}

GLuint glyphAtlasTexture() { return texture; }

AtlasCell glyphAtlasCell(char c, bool inverted) {
    const int byte = static_cast<unsigned char>(c);
    return inverted ? invertedCellAt(byte) : cellAt(byte);
}

AtlasCell whiteAtlasCell() { return cellAt(whiteCell); }

bool iconAtlasCell(const unsigned char* pixels, AtlasCell& cell) {
    int i = 0;
    while (i < iconCount && icons[static_cast<std::size_t>(i)] != pixels) ++i;
    if (i == iconCells) return false;
    cell = cellAt(glyphCells + i);
    if (i == iconCount) icons[static_cast<std::size_t>(iconCount++)] = pixels;
    return true;
}

void uploadChangedGlyphs() {
    if (glyphsCopied == glyphGeneration()) return;
    glyphsCopied = glyphGeneration();
    for (int byte = 0; byte < glyphCells; ++byte) upload(cellAt(byte), GL_FLOAT, glyphImage(static_cast<char>(byte)));
    PixelTransfer inverting;
    inverting.tint(white, true);
    for (int byte = 0; byte < glyphCells; ++byte)
        upload(invertedCellAt(byte), GL_FLOAT, glyphImage(static_cast<char>(byte)));
}

void uploadNewIcons() {
    for (; iconsUploaded < iconCount; ++iconsUploaded)
        upload(cellAt(glyphCells + iconsUploaded), GL_UNSIGNED_BYTE, icons[static_cast<std::size_t>(iconsUploaded)]);
}

AtlasCell runStrip(int index) {
    return {8 * cellsPerRow + index % stripsPerRow * 8 * runLength, index / stripsPerRow * 8};
}

void uploadRun(AtlasCell strip, const char* bytes, int count) {
    const std::size_t width = 8 * static_cast<std::size_t>(count);
    std::array<float, 8 * 8 * runLength> run;  // the images' rows side by side, bottom row first
    for (std::size_t k = 0; k < static_cast<std::size_t>(count); ++k) {
        const float* image = glyphImage(bytes[k]);
        for (std::size_t row = 0; row < 8; ++row) std::memcpy(&run[row * width + 8 * k], image + 8 * row, 8 * sizeof(float));
    }
    upload(strip, GL_FLOAT, run.data(), 8 * count);
}
