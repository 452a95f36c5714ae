// The glyph images, expanded from the bitmaps at compile time, and the table that maps bytes to them.
#include "font.h"

#include <array>
#include <cstddef>

#include "font_data.h"

namespace {

GlyphTable table = {};         // filled by buildGlyphTable
const float blank[64] = {};    // the image of every byte without a glyph

using GlyphImage = std::array<float, 64>;

// Row r from the top lands on image row 7 - r, because glDrawPixels fills upward.
constexpr GlyphImage expand(const unsigned char (&rows)[8]) {
    GlyphImage image{};
    for (std::size_t r = 0; r < 8; ++r)
        for (std::size_t x = 0; x < 8; ++x) image[(7 - r) * 8 + x] = (rows[r] >> (7 - x)) & 1 ? 1.0f : 0.0f;
    return image;
}

constexpr std::array<GlyphImage, std::size(glyphBitmaps)> expandAll() {
    std::array<GlyphImage, std::size(glyphBitmaps)> images{};
    for (std::size_t i = 0; i < images.size(); ++i) images[i] = expand(glyphBitmaps[i].rows);
    return images;
}

constexpr auto glyphImages = expandAll();  // in the order of glyphBitmaps

// The byte as the signed offset from the table's middle, whatever the signedness of char.
int signedByte(unsigned char byte) { return static_cast<signed char>(byte); }

}  // namespace

GlyphTable& glyphTable = table;
const float (&blankImage)[64] = blank;

void buildGlyphTable() {
    glyphTable.middle = glyphTable.entries + 128;
    for (const float*& entry : glyphTable.entries) entry = blankImage;
    for (std::size_t i = 0; i < glyphImages.size(); ++i)
        glyphTable.middle[signedByte(glyphBitmaps[i].code)] = glyphImages[i].data();
    for (const SharedGlyph& shared : sharedGlyphs)
        glyphTable.middle[signedByte(shared.code)] = glyphTable.middle[signedByte(shared.latin)];
}

const float* glyphImage(char c) { return glyphTable.middle[signedByte(static_cast<unsigned char>(c))]; }
