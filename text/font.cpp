// The glyph images, expanded from the bitmaps at compile time, and the table that maps bytes to them.
#include "font.h"

#include <zvk/text/font_glyphs.h>
#include <zvk/view/view.h>

#include <array>
#include <cstddef>

#include "font_data.h"

namespace {

GlyphTable table = {};         // filled by buildGlyphTable
const float blank[64] = {};    // the image of every byte without a glyph
FontGlyphs chosen = FontGlyphs::classic;  // what fontGlyphs() answers
int generation = 0;            // changed by every change of the glyphs

using GlyphImage = std::array<float, 64>;

// Row r from the top lands on image row 7 - r, because glDrawPixels fills upward.
constexpr GlyphImage expand(const unsigned char (&rows)[8]) {
    GlyphImage image{};
    for (std::size_t r = 0; r < 8; ++r)
        for (std::size_t x = 0; x < 8; ++x) image[(7 - r) * 8 + x] = (rows[r] >> (7 - x)) & 1 ? 1.0f : 0.0f;
    return image;
}

template <std::size_t N>
constexpr std::array<GlyphImage, N> expandAll(const GlyphBitmap (&bitmaps)[N]) {
    std::array<GlyphImage, N> images{};
    for (std::size_t i = 0; i < N; ++i) images[i] = expand(bitmaps[i].rows);
    return images;
}

constexpr auto glyphImages = expandAll(glyphBitmaps);              // in the order of glyphBitmaps
constexpr auto punctuationImages = expandAll(punctuationBitmaps);  // in the order of punctuationBitmaps

// The byte as the signed offset from the table's middle, whatever the signedness of char.
int signedByte(unsigned char byte) { return static_cast<signed char>(byte); }

// The marks of the full ASCII set, shown or blank as chosen; the glyphs' generation moves on.
void applyChosenGlyphs() {
    for (std::size_t i = 0; i < punctuationImages.size(); ++i)
        table.middle[signedByte(punctuationBitmaps[i].code)] =
            chosen == FontGlyphs::fullAscii ? punctuationImages[i].data() : blank;
    ++generation;
}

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
    applyChosenGlyphs();
}

void setFontGlyphs(FontGlyphs glyphs) {
    if (glyphs == chosen) return;  // the atlas copies the glyphs again only when they change
    chosen = glyphs;
    if (glyphTable.middle) applyChosenGlyphs();  // else buildGlyphTable applies the choice
    requestRedraw();
}

FontGlyphs fontGlyphs() { return chosen; }

int glyphGeneration() { return generation; }

const float* glyphImage(char c) { return glyphTable.middle[signedByte(static_cast<unsigned char>(c))]; }
