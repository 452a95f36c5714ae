// The glyph atlas texture: glyph cells by byte value, icon cells given out at their first use, run strips.
#include "glyph_atlas.h"

#include <array>
#include <cstddef>
#include <cstring>

#include "../text/font.h"

namespace {

constexpr int cellsPerRow = 16;  // the cell area's
constexpr int stripsPerRow = (atlasWidth - 8 * cellsPerRow) / (8 * runLength);
constexpr int cellAreaHeight = 256;
static_assert(runStrips == stripsPerRow * cellAreaHeight / 8, "the strips fill the atlas right of the cell area");
constexpr int glyphCells = 256;
constexpr int iconCells = cellsPerRow * cellAreaHeight / 8 - glyphCells - 1;
constexpr int whiteCell = glyphCells + iconCells;  // the last cell

GLuint texture = 0;                                   // the atlas, once built
int glyphsCopied = -1;                                // the glyph generation its glyph cells show
std::array<const unsigned char*, iconCells> icons{};  // the icon shown in each icon cell, in order of first use
int iconCount = 0;                                    // icon cells given out
int iconsUploaded = 0;                                // icon cells whose texels are in the texture

using CellTexels = std::array<GLubyte, 4 * 64>;

// A glyph's opaque texels: white where lit, black elsewhere (inverted: the other way round), so that the quad's
// colour is the text's.
CellTexels texels(const float* image, bool inverted = false) {
    CellTexels cell{};
    for (std::size_t i = 0; i < 64; ++i) {
        const auto v = static_cast<GLubyte>((inverted ? 1 - image[i] : image[i]) * 255);
        cell[4 * i] = cell[4 * i + 1] = cell[4 * i + 2] = v;
        cell[4 * i + 3] = 255;
    }
    return cell;
}

// An icon's opaque texels: red 0, blue 0, alpha 255 and the green value, as glDrawPixels with GL_GREEN writes them.
CellTexels texels(const unsigned char* pixels) {
    CellTexels cell{};
    for (std::size_t i = 0; i < 64; ++i) cell[4 * i + 1] = pixels[i], cell[4 * i + 3] = 255;
    return cell;
}

AtlasCell cellAt(int index) { return {index % cellsPerRow * 8, index / cellsPerRow * 8}; }

AtlasCell invertedCellAt(int byte) { return {8 * cellsPerRow + byte % cellsPerRow * 8, cellAreaHeight + byte / cellsPerRow * 8}; }

// Writes one cell's texels into the bound atlas, under GL's initial pixel-store and pixel-transfer state.
void upload(AtlasCell cell, const CellTexels& cellTexels) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, cell.column, cell.row, 8, 8, GL_RGBA, GL_UNSIGNED_BYTE, cellTexels.data());
}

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
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, atlasWidth, atlasHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    uploadChangedGlyphs();
    CellTexels white;
    white.fill(255);
    upload(cellAt(whiteCell), white);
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
    for (int byte = 0; byte < glyphCells; ++byte) {
        const float* image = glyphImage(static_cast<char>(byte));
        upload(cellAt(byte), texels(image));
        upload(invertedCellAt(byte), texels(image, true));
    }
}

void uploadNewIcons() {
    for (; iconsUploaded < iconCount; ++iconsUploaded)
        upload(cellAt(glyphCells + iconsUploaded), texels(icons[static_cast<std::size_t>(iconsUploaded)]));
}

AtlasCell runStrip(int index) {
    return {8 * cellsPerRow + index % stripsPerRow * 8 * runLength, index / stripsPerRow * 8};
}

void uploadRun(AtlasCell strip, const char* bytes, int count) {
    const std::size_t rowTexels = 8 * static_cast<std::size_t>(count);
    std::array<GLubyte, 4 * 8 * 8 * runLength> run;
    for (std::size_t k = 0; k < static_cast<std::size_t>(count); ++k) {
        const CellTexels cell = texels(glyphImage(bytes[k]));
        for (std::size_t row = 0; row < 8; ++row)
            std::memcpy(&run[4 * (row * rowTexels + 8 * k)], &cell[4 * 8 * row], 4 * 8);
    }
    glTexSubImage2D(GL_TEXTURE_2D, 0, strip.column, strip.row, 8 * count, 8, GL_RGBA, GL_UNSIGNED_BYTE, run.data());
}
