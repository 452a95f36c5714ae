// Where view units land on pixels under the frame's projection, and what the toolkit's cells should read back as.
#include "pixels.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "text/font_data.h"

namespace {

// Rounds halves upward for negative values too: -2.5 gives floor(-2.0) = -2, where a plain cast
// would cut towards zero.
int nearest(double v) { return static_cast<int>(std::floor(v + 0.5)); }

}  // namespace

Rgb Image::at(int x, int y) const {
    // No byte triple equals this value, so cellRows marks a row that runs past the edge as -1 and
    // paintedPixels never meets it.
    if (x < 0 || y < 0 || x >= width || y >= height) return {-1, -1, -1};
    const std::size_t i = 3 * (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x));
    return {rgb[i], rgb[i + 1], rgb[i + 2]};
}

// At depth -1 the half extents are aspect x 1 for a wide window and 1 x 1/aspect for a tall one.
int Image::column(float x) const {
    // At 800x600 halfWidth is 4/3, so x = 1 lands on column 700 and x = 0 on column 400.
    const double halfWidth = width >= height ? static_cast<double>(width) / height : 1.0;
    return nearest((x / halfWidth + 1.0) * width / 2.0);
}

int Image::row(float y) const {
    const double halfHeight = width >= height ? 1.0 : static_cast<double>(height) / width;
    return nearest((y / halfHeight + 1.0) * height / 2.0);
}

CellRows Image::cellRows(int x, int y) const {
    CellRows rows{};
    for (int r = 0; r < 8; ++r) {
        int bits = 0;
        for (int c = 0; c < 8 && bits >= 0; ++c) {
            // Row 0 is the top one while y counts from the bottom, so it is read at y + 7; its
            // leftmost pixel sets 0x80.
            const Rgb p = at(x + c, y + 7 - r);
            if (p == Rgb{0, 255, 0}) bits |= 0x80 >> c;
            else if (!(p == Rgb{0, 0, 0})) bits = -1;
        }
        rows[static_cast<std::size_t>(r)] = bits;
    }
    return rows;
}

CellRows rowsOf(const char* hexRows) {
    CellRows rows{};
    char* end = const_cast<char*>(hexRows);
    // strtol moves end past each number it reads; a text with fewer than eight numbers leaves
    // zeros in the remaining rows.
    for (int& row : rows) row = static_cast<int>(std::strtol(end, &end, 16));
    return rows;
}

WindowPixel viewToWindow(float x, float y, int width, int height) {
    // One view unit is half the shorter side on both axes: at 800x600 d is 300, so (0.5, 0.5)
    // gives (550, 150).
    const double d = std::min(width / 2, height / 2);
    return {nearest(width / 2 + x * d), nearest(height / 2 - y * d)};
}

CellRows glyphRows(unsigned char byte) {
    // Swaps the code before the bitmap search, so that a sharing byte finds the Latin letter's
    // rows.
    for (const SharedGlyph& shared : sharedGlyphs)
        if (shared.code == byte) byte = shared.latin;
    for (const GlyphBitmap& glyph : glyphBitmaps)
        if (glyph.code == byte) return {glyph.rows[0], glyph.rows[1], glyph.rows[2], glyph.rows[3], glyph.rows[4], glyph.rows[5], glyph.rows[6], glyph.rows[7]};
    return blackCell;
}

const CellRows upArrowRows = rowsOf("FF 81 99 99 BD BD 81 FF");
const CellRows downArrowRows = rowsOf("FF 81 BD BD 99 99 81 FF");
const CellRows markerRows = rowsOf("FF FF FF FF FF FF FF FF");
const CellRows blackCell{};
const CellRows translucentCell{-1, -1, -1, -1, -1, -1, -1, -1};

int paintedPixels(const Image& image, Rgb background) {
    int painted = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) painted += !(image.at(x, y) == background);
    return painted;
}
