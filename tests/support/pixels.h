// Pixels read back from the GL back buffer or the X screen, where view units land on them, and what the
// toolkit's cells should read back as.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
};

// 8 row bytes of an 8x8 cell, top row first, most significant bit leftmost.
using CellRows = std::array<int, 8>;

// The whole window's pixels, RGB rows from the bottom up as glReadPixels gives them.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;

    Rgb at(int x, int y) const;  // y counted from the bottom; (-1, -1, -1) outside

    // The pixel column and row (from the bottom) that a raster position in view units at depth -1 rounds to.
    int column(float x) const;
    int row(float y) const;
    Rgb atView(float x, float y) const { return at(column(x), row(y)); }

    // The 8x8 cell whose lower-left pixel is (x, y), a bit set for each pure green pixel. A row holding a
    // pixel that is neither pure green nor black is -1, so an opaque glyph cell compares equal to its
    // bitmap and anything else does not.
    CellRows cellRows(int x, int y) const;
    // cellRows of the cell whose lower-left corner is at (x, y) in view units.
    CellRows cell(float x, float y) const { return cellRows(column(x), row(y)); }
};

// The rows of a bitmap written as in the font table ("00 3E 42 ..."), for comparison with Image::cell.
CellRows rowsOf(const char* hexRows);

// A window pixel (origin top-left, y downward, as GLUT and xdotool count) for a point in view units.
struct WindowPixel {
    int x;
    int y;
};
WindowPixel viewToWindow(float x, float y, int width, int height);

// What the toolkit's cells should read back as: the font's bitmap of a byte (its own, the Latin letter's it
// shares, or the blank cell), the icons, a black cell, and a cell of translucent face (no row green or black).
CellRows glyphRows(unsigned char byte);
extern const CellRows upArrowRows;
extern const CellRows downArrowRows;
extern const CellRows markerRows;
extern const CellRows blackCell;
extern const CellRows translucentCell;

// The number of pixels whose colour differs from the background.
int paintedPixels(const Image& image, Rgb background);
