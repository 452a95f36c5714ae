// The batch: the overlay's quads and lines in drawing order in one vertex array over the glyph atlas, drawn in
// stretches of one kind of primitive and one draw state.
#pragma once

#include <GL/gl.h>

#include <cstddef>

// A corner of a quad or a line: view units, its colour and the atlas texel it shows (a glyph's or an icon's, or the
// white one for a box).
struct BatchCorner {
    GLfloat x, y, z;
    GLfloat r, g, b, a;
    GLfloat s, t;
};

// The window pixels that primitives cover.
struct PixelCover {
    bool onPixelEdges;  // they are quads whose edges all lie on pixel edges, covering all of a pixel's samples or none
    float pixels;       // about how many they cover
};

// Adds whole primitives of the mode, `count` corners (at most 64 Ki), after drawing a batch too full for them.
// What they cover decides whether opaque ones are worth a stretch drawn in a cheaper state.
void addToBatch(GLenum mode, const BatchCorner* corners, std::size_t count, PixelCover cover);

// Draws what the batch holds and empties it. Relies on the overlay's state (overlay_state.h) and leaves it as it
// found it.
void drawBatch();
