// The corners of the boxes' and filled areas' quads, the same for both players.
#pragma once

#include <zvk/view/view.h>

#include "commands.h"

// A corner of a quad or a line: view units, and its colour.
struct OverlayVertex {
    float x, y, z;
    float r, g, b, a;
};

constexpr int boxCorners = 4 * 8;      // the most a box takes: four parts of its face and four walls
constexpr int boxWallCorners = 4 * 4;  // its walls', which come last

// The box's quads at depth -1, its face in the colour and its side walls at half its alpha reaching back to depth
// -1.1, counter-clockwise on screen so that back-face culling keeps them; the face is left out under the hole where
// the two overlap (a null hole leaves out nothing). Returns the corners written.
int boxQuads(const Rect& box, const Rect* hole, const Colour& colour, OverlayVertex* corners);

// The fill's quad at depth -1, counter-clockwise on screen; none (0 corners) for an empty area.
int fillQuad(const Fill& fill, OverlayVertex* corners);

// The line's two ends at depth -1. Returns the corners written.
int lineEnds(const Line& line, OverlayVertex* corners);

// The quad a pixel wide centred on the line, ends square, at depth -1, counter-clockwise on screen, for a pixel
// `pixelWidth` by `pixelHeight` view units: what a multisampled line covers; none for a line of no length.
int lineQuad(const Line& line, float pixelWidth, float pixelHeight, OverlayVertex* corners);
