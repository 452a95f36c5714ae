// The drawing commands that the overlay's drawing calls record, in drawing order, for one of the two players to draw.
#pragma once

#include <zvk/view/view.h>

#include <array>
#include <variant>

using Colour = std::array<float, 4>;  // red, green, blue and alpha from 0 to 1

inline Colour colourOf(const float* c) { return {c[0], c[1], c[2], c[3]}; }

constexpr Colour iconGreen = {0, 1, 0, 1};  // the colour an icon's lit pixels take

constexpr int runLength = 16;  // glyph cells one command holds, as many as a run strip of the atlas shows

// Glyph cells of one line, the kth with its lower-left corner at (x + dx + k cells, y), the offsets summed in float
// one cell at a time from the line's start as the cells before them were placed; the cells from invertFrom up to
// invertTo dark where the glyph is lit and in the colour elsewhere.
struct GlyphRun {
    float x, dx, y;
    int count, invertFrom, invertTo;
    Colour colour;
    std::array<char, runLength> bytes;
};

// An icon's opaque cell, lit in green, with its lower-left corner at (x, y): 64 values, bottom row first, which
// must stay as they are until the pass ends (the atlas knows an icon by their address).
struct IconCell {
    float x, y;
    const unsigned char* pixels;
};

// A bar one font pixel wide and a cell high on the left column of the cell whose lower-left corner is (x, y).
struct CaretBar {
    float x, y;
    Colour colour;
};

// The translucent box with bevelled walls in the colour, and opaque black over the area if it has a black area.
struct BoxCommand {
    Rect box;
    Rect area;
    bool blackArea;
    Colour colour;
};

// The area between the edges filled with the colour.
struct Fill {
    float left, bottom, right, top;
    Colour colour;
};

// The fill of the area, by its edges.
inline Fill fillOf(const Rect& area, const Colour& colour) { return {area.left, area.bottom(), area.right(), area.top, colour}; }

// A line from (x0, y0) to (x1, y1) in the colour.
struct Line {
    float x0, y0, x1, y1;
    Colour colour;
};

using DrawCommand = std::variant<GlyphRun, IconCell, CaretBar, BoxCommand, Fill, Line>;
