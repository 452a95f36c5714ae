// The overlay batch: where glDrawPixels would put each cell, and one array of textured, coloured quads (and lines)
// that puts the cells there and the boxes where immediate mode would, in drawing order.
#include "overlay_batch.h"
#include "overlay_pass.h"

#include <GL/gl.h>

#include <algorithm>
#include <array>
#include <cstddef>

#include "../frame/frame.h"
#include "../frame/overlay_state.h"
#include "font.h"
#include "glyph_atlas.h"
#include "run_cache.h"

namespace {

CellPath path = batchedCells;  // what cellPath refers to

constexpr std::size_t capacity = 4 * 1024;  // corners the batch holds before it is flushed

struct BatchCorner {
    GLfloat x, y, z;
    GLfloat r, g, b, a;
    GLfloat s, t;  // the atlas texel: a glyph's or icon's, or the white one for a box
};

// A stretch of the batch drawn as one kind of primitive.
struct Run {
    GLenum mode;        // GL_QUADS or GL_LINES
    std::size_t first;  // its first corner
};
constexpr std::size_t runCapacity = 64;  // runs the batch holds before it is flushed

std::array<BatchCorner, capacity> corners;  // the batch, four corners a quad and two a line
std::size_t count = 0;                      // corners in the batch
std::array<Run, runCapacity> runs;          // the batch's runs in drawing order
std::size_t runCount = 0;                   // runs in the batch
bool passOpen = false;                      // inside the overlay pass, the only place the batch is used
bool held = false;                          // the batch waits for flushOverlay (the toolkit's own controls)
GLfloat projection[16];                     // the projection and viewport of the batch,
GLint viewport[4];                          // read when its first corner comes

// Outside the overlay pass (drawText called from anywhere) the state is the application's: every call then draws
// the reference way, at once, which is right under any projection, viewport and model-view.
bool batching() { return path == batchedCells && passOpen; }

// Mesa's rounding of a raster position to the pixel glDrawPixels starts at: half away from zero, in float.
int roundedRaster(float windowCoordinate) {
    return static_cast<int>(windowCoordinate >= 0 ? windowCoordinate + 0.5f : windowCoordinate - 0.5f);
}

struct RasterPixel {
    bool valid;  // inside the view volume
    int x, y;    // the window pixel of the cell's lower-left corner
};

// The raster position of (x, y, -1) under the projection (the model-view is the identity in the overlay), as
// glRasterPos computes it: clip coordinates, the view-volume test, the viewport transform, all in float.
RasterPixel rasterPixel(float x, float y) {
    const GLfloat* m = projection;
    const float cx = m[0] * x + m[4] * y - m[8] + m[12];
    const float cy = m[1] * x + m[5] * y - m[9] + m[13];
    const float cz = m[2] * x + m[6] * y - m[10] + m[14];
    const float cw = m[3] * x + m[7] * y - m[11] + m[15];
    const bool valid = cw > 0 && -cw <= cx && cx <= cw && -cw <= cy && cy <= cw && -cw <= cz && cz <= cw;
    if (!valid) return {false, 0, 0};  // nothing to round: the cell is not drawn (and a NaN has no pixel)
    const float halfWidth = static_cast<float>(viewport[2]) / 2, halfHeight = static_cast<float>(viewport[3]) / 2;
    const float wx = cx / cw * halfWidth + (static_cast<float>(viewport[0]) + halfWidth);
    const float wy = cy / cw * halfHeight + (static_cast<float>(viewport[1]) + halfHeight);
    return {true, roundedRaster(wx), roundedRaster(wy)};
}

// The view-unit point at depth -1 that the frame's projection (no skew, w = 1 there) takes to a window pixel
// corner; off by far less than the rasterizer's subpixel step, so the quad's edges land on the pixel edges.
float viewX(int pixel) { return ((static_cast<float>(pixel - viewport[0]) / viewport[2]) * 2 - 1) / projection[0]; }
float viewY(int pixel) { return ((static_cast<float>(pixel - viewport[1]) / viewport[3]) * 2 - 1) / projection[5]; }

// Reads the projection and viewport the batch is drawn under, when it is empty.
void startBatch() {
    if (count > 0) return;
    glGetFloatv(GL_PROJECTION_MATRIX, projection);
    glGetIntegerv(GL_VIEWPORT, viewport);
}

// Makes room for a primitive of `size` corners of the given kind, so that none is split between two draws.
void reserve(GLenum mode, std::size_t size) {
    if (count + size > capacity || (runCount == runCapacity && runs[runCount - 1].mode != mode)) flushOverlay();
    startBatch();
    if (runCount == 0 || runs[runCount - 1].mode != mode) runs[runCount++] = {mode, count};
}

void append(const BatchCorner& corner) { corners[count++] = corner; }

// A quad of opaque texels with its lower-left corner on the pixel: width x height pixels showing the atlas's
// texels from `texels`, each texel a textScale x textScale block.
void appendTexels(RasterPixel corner, int width, int height, AtlasCell texels) {
    const float left = viewX(corner.x), right = viewX(corner.x + width);
    const float bottom = viewY(corner.y), top = viewY(corner.y + height);
    const float u0 = static_cast<float>(texels.column) / atlasWidth;
    const float u1 = static_cast<float>(texels.column + width / textScale) / atlasWidth;
    const float v0 = static_cast<float>(texels.row) / atlasHeight;
    const float v1 = static_cast<float>(texels.row + height / textScale) / atlasHeight;
    append({left, bottom, -1, 1, 1, 1, 1, u0, v0});  // counter-clockwise, so back-face culling keeps it
    append({right, bottom, -1, 1, 1, 1, 1, u1, v0});
    append({right, top, -1, 1, 1, 1, 1, u1, v1});
    append({left, top, -1, 1, 1, 1, 1, u0, v1});
}

void appendCell(float x, float y, AtlasCell cell) {
    reserve(GL_QUADS, 4);
    const RasterPixel corner = rasterPixel(x, y);
    if (!corner.valid) return;  // as glDrawPixels skips an invalid raster position
    appendTexels(corner, 8 * textScale, 8 * textScale, cell);
}

// The cells of a run as one quad over its strip, where each cell's raster position is valid and the cells lie
// side by side, one cell's width apart, as they do unless a window coordinate rounds the other way; false, with
// nothing drawn, otherwise.
bool appendRun(const float* xs, float y, const char* bytes, int count) {
    reserve(GL_QUADS, 4);
    const int side = 8 * textScale;
    const RasterPixel first = rasterPixel(xs[0], y);
    if (!first.valid) return false;
    for (int k = 1; k < count; ++k) {
        const RasterPixel cell = rasterPixel(xs[k], y);
        if (!cell.valid || cell.y != first.y || cell.x != first.x + k * side) return false;
    }
    AtlasCell strip{};
    if (!runStripOf(bytes, count, strip)) return false;
    appendTexels(first, count * side, side, strip);
    return true;
}

// One glDrawPixels at the raster position, each pixel zoomed to textScale x textScale; the zoom is given back.
void drawPixelsAt(float x, float y, GLenum type, const void* pixels) {
    glRasterPos4f(x, y, -1, 1);
    if (textScale == 1) return glDrawPixels(8, 8, GL_GREEN, type, pixels);
    GLfloat zoom[2];
    glGetFloatv(GL_ZOOM_X, &zoom[0]);
    glGetFloatv(GL_ZOOM_Y, &zoom[1]);
    glPixelZoom(static_cast<GLfloat>(textScale), static_cast<GLfloat>(textScale));
    glDrawPixels(8, 8, GL_GREEN, type, pixels);
    glPixelZoom(zoom[0], zoom[1]);
}

// The quads modulate the atlas by their colour: a cell keeps its texels (opaque, so blending leaves them as they
// are) and a box its colour (the white texel). Relies on the overlay's state (frame/overlay_state.h) and leaves
// texturing and the client arrays off again, as that state has them.
void drawBatch() {
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, glyphAtlasTexture());
    uploadNewIcons();
    uploadNewRuns();
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glVertexPointer(3, GL_FLOAT, sizeof(BatchCorner), &corners[0].x);
    glColorPointer(4, GL_FLOAT, sizeof(BatchCorner), &corners[0].r);
    glTexCoordPointer(2, GL_FLOAT, sizeof(BatchCorner), &corners[0].s);
    for (std::size_t i = 0; i < runCount; ++i) {
        const std::size_t end = i + 1 < runCount ? runs[i + 1].first : count;
        glDrawArrays(runs[i].mode, static_cast<GLint>(runs[i].first), static_cast<GLsizei>(end - runs[i].first));
    }
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisable(GL_TEXTURE_2D);
}

// Primitives of boxes and lines: on the batched path through the white texel, else in immediate mode.
void drawPrimitives(GLenum mode, const OverlayVertex* primitiveCorners, int cornerCount) {
    if (batching()) {
        reserve(mode, static_cast<std::size_t>(cornerCount));
        const AtlasCell white = whiteAtlasCell();
        const float s = (static_cast<float>(white.column) + 0.5f) / atlasWidth;
        const float t = (static_cast<float>(white.row) + 0.5f) / atlasHeight;
        for (int i = 0; i < cornerCount; ++i) {
            const OverlayVertex& v = primitiveCorners[i];
            append({v.x, v.y, v.z, v.r, v.g, v.b, v.a, s, t});
        }
        return;
    }
    glBegin(mode);
    for (int i = 0; i < cornerCount; ++i) {
        const OverlayVertex& v = primitiveCorners[i];
        glColor4f(v.r, v.g, v.b, v.a);
        glVertex3f(v.x, v.y, v.z);
    }
    glEnd();
}

}  // namespace

CellPath& cellPath = path;

void drawGlyphCell(float x, float y, char c) {
    if (!batching()) return drawPixelsAt(x, y, GL_FLOAT, glyphImage(c));
    appendCell(x, y, glyphAtlasCell(c));
}

void drawGlyphLine(float x, float y, const char* chars, int count) {
    float dx = 0;
    for (int first = 0; first < count; first += runLength) {
        const int length = std::min(runLength, count - first);
        float xs[runLength];
        for (int k = 0; k < length; ++k, dx += cellSize) xs[k] = x + dx;
        if (length > 1 && batching() && appendRun(xs, y, chars + first, length)) continue;
        for (int k = 0; k < length; ++k) drawGlyphCell(xs[k], y, chars[first + k]);
    }
}

void drawIconCell(float x, float y, const unsigned char* pixels) {
    AtlasCell cell{};
    if (batching() && iconAtlasCell(pixels, cell)) return appendCell(x, y, cell);
    flushOverlay();  // an icon the atlas has no room for keeps its place in the drawing order
    drawPixelsAt(x, y, GL_UNSIGNED_BYTE, pixels);
}

void drawQuads(const OverlayVertex* quadCorners, int cornerCount) { drawPrimitives(GL_QUADS, quadCorners, cornerCount); }

void drawLines(const OverlayVertex* lineCorners, int cornerCount) { drawPrimitives(GL_LINES, lineCorners, cornerCount); }

// Held, the overlay pass's state is in place; released, a control of the application's own is drawing, so the
// batch sets up the overlay's state for itself.
void flushOverlay() {
    if (count == 0) return;
    if (held) {
        drawBatch();
    } else {
        const OverlayState state(projection, viewport);
        drawBatch();
    }
    count = 0;
    runCount = 0;
}

void openOverlayPass(bool open) {
    holdOverlay(open);
    if (open) startRunPass();
    passOpen = open;
}

void holdOverlay(bool hold) {
    flushOverlay();  // what waits is drawn under the state it waited in
    held = hold;
}

bool overlayHeld() { return batching() && held; }

void flushUnlessHeld() {
    if (!held) flushOverlay();
}
