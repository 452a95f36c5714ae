// The overlay batch: where glDrawPixels would put each cell, and one array of textured, coloured quads (and lines)
// that puts the cells there and the boxes where immediate mode would, in drawing order.
#include "batch.h"

#include <GL/gl.h>
#include <zvk/overlay/cell_path.h>
#include <zvk/view/view.h>

#include <algorithm>
#include <array>
#include <cstddef>

#include "../text/font.h"
#include "glyph_atlas.h"
#include "pass.h"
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

// Mesa's rounding of a raster position to the pixel glDrawPixels starts at: half away from zero, in float.
int roundedRaster(float windowCoordinate) {
    return static_cast<int>(windowCoordinate >= 0 ? windowCoordinate + 0.5f : windowCoordinate - 0.5f);
}

struct RasterPixel {
    bool valid;  // inside the view volume
    int x, y;    // the window pixel of the cell's lower-left corner
};

// The raster position of (x, y, -1) under the pass's projection (the model-view is the identity in the overlay),
// as glRasterPos computes it: clip coordinates, the view-volume test, the viewport transform, all in float.
RasterPixel rasterPixel(float x, float y) {
    const GLfloat* m = passProjection();
    const GLint* viewport = passViewport();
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

// The view-unit point at depth -1 that the pass's projection (no skew, w = 1 there) takes to a window pixel
// corner; off by far less than the rasterizer's subpixel step, so the quad's edges land on the pixel edges.
float viewX(int pixel) {
    const GLint* viewport = passViewport();
    return ((static_cast<float>(pixel - viewport[0]) / viewport[2]) * 2 - 1) / passProjection()[0];
}
float viewY(int pixel) {
    const GLint* viewport = passViewport();
    return ((static_cast<float>(pixel - viewport[1]) / viewport[3]) * 2 - 1) / passProjection()[5];
}

// Makes room for a primitive of `size` corners (at most the capacity) of the given kind, so that none is split
// between two draws.
void reserve(GLenum mode, std::size_t size) {
    if (count + size > capacity || (runCount == runCapacity && runs[runCount - 1].mode != mode)) flushOverlay();
    if (runCount == 0 || runs[runCount - 1].mode != mode) runs[runCount++] = {mode, count};
}

void append(const BatchCorner& corner) { corners[count++] = corner; }

// A quad whose lower-left corner is on the pixel, `pixels` wide and `rows` high, its edges on pixel edges, over the
// atlas's texels from uv[0], uv[1] at that corner to uv[2], uv[3] at the opposite one, modulated by the colour.
void appendPixelQuad(RasterPixel corner, int pixels, int rows, const float* uv, const GLfloat* c) {
    reserve(GL_QUADS, 4);
    const float left = viewX(corner.x), right = viewX(corner.x + pixels);
    const float bottom = viewY(corner.y), top = viewY(corner.y + rows);
    append({left, bottom, -1, c[0], c[1], c[2], c[3], uv[0], uv[1]});  // counter-clockwise: back-face culling keeps it
    append({right, bottom, -1, c[0], c[1], c[2], c[3], uv[2], uv[1]});
    append({right, top, -1, c[0], c[1], c[2], c[3], uv[2], uv[3]});
    append({left, top, -1, c[0], c[1], c[2], c[3], uv[0], uv[3]});
}

// A quad of opaque texels with its lower-left corner on the pixel: `cells` cells side by side showing the atlas's
// texels from `texels`, each texel a textScale x textScale block, modulated by the colour.
void appendTexels(RasterPixel corner, int cells, AtlasCell texels, const GLfloat* c) {
    const int side = 8 * textScale;
    const float uv[4] = {static_cast<float>(texels.column) / atlasWidth, static_cast<float>(texels.row) / atlasHeight,
                         static_cast<float>(texels.column + 8 * cells) / atlasWidth,
                         static_cast<float>(texels.row + 8) / atlasHeight};
    appendPixelQuad(corner, cells * side, side, uv, c);
}

// The middle of the white texel, which a box's or a bar's corners sample.
void whiteTexel(float& s, float& t) {
    const AtlasCell white = whiteAtlasCell();
    s = (static_cast<float>(white.column) + 0.5f) / atlasWidth;
    t = (static_cast<float>(white.row) + 0.5f) / atlasHeight;
}

const GLfloat white[4] = {1, 1, 1, 1};  // an icon keeps its texels

// A cell's quad on its raster pixel; nothing where glDrawPixels would skip an invalid raster position.
void appendCell(float x, float y, AtlasCell cell, const GLfloat* colour) {
    const RasterPixel corner = rasterPixel(x, y);
    if (corner.valid) appendTexels(corner, 1, cell, colour);
}

// The cells of a run as one quad over its strip, where each cell's raster position is valid and the cells lie
// side by side, one cell's width apart, as they do unless a window coordinate rounds the other way; false, with
// nothing drawn, otherwise.
bool appendRun(const float* xs, float y, const char* bytes, int count) {
    const int side = 8 * textScale;
    const RasterPixel first = rasterPixel(xs[0], y);
    if (!first.valid) return false;
    for (int k = 1; k < count; ++k) {
        const RasterPixel cell = rasterPixel(xs[k], y);
        if (!cell.valid || cell.y != first.y || cell.x != first.x + k * side) return false;
    }
    AtlasCell strip{};
    if (!runStripOf(bytes, count, strip)) return false;
    appendTexels(first, count, strip, textColour());
    return true;
}

// The image, green where lit, or (`format` GL_LUMINANCE) in the colour the red, green and blue scales give it; an
// inverted one in that colour where dark, through a negative scale and a bias.
void drawImage(GLenum format, GLenum type, const void* pixels, const GLfloat* colour, bool inverted = false) {
    if (format == GL_GREEN) return glDrawPixels(8, 8, format, type, pixels);
    const GLenum scales[3] = {GL_RED_SCALE, GL_GREEN_SCALE, GL_BLUE_SCALE};
    const GLenum biases[3] = {GL_RED_BIAS, GL_GREEN_BIAS, GL_BLUE_BIAS};
    GLfloat scaleBefore[3], biasBefore[3];
    for (int i = 0; i < 3; ++i) {
        glGetFloatv(scales[i], &scaleBefore[i]), glGetFloatv(biases[i], &biasBefore[i]);
        glPixelTransferf(scales[i], inverted ? -colour[i] : colour[i]);
        glPixelTransferf(biases[i], inverted ? colour[i] : 0);
    }
    glDrawPixels(8, 8, format, type, pixels);
    for (int i = 0; i < 3; ++i) glPixelTransferf(scales[i], scaleBefore[i]), glPixelTransferf(biases[i], biasBefore[i]);
}

// One glDrawPixels at the raster position, each pixel zoomed to textScale x textScale; the zoom is given back.
template <typename Draw>
void drawZoomedAt(float x, float y, Draw draw) {
    glRasterPos4f(x, y, -1, 1);
    if (textScale == 1) return draw();
    GLfloat zoom[2];
    glGetFloatv(GL_ZOOM_X, &zoom[0]);
    glGetFloatv(GL_ZOOM_Y, &zoom[1]);
    glPixelZoom(static_cast<GLfloat>(textScale), static_cast<GLfloat>(textScale));
    draw();
    glPixelZoom(zoom[0], zoom[1]);
}

// The 8x8 image at the raster position, zoomed.
void drawPixelsAt(float x, float y, GLenum format, GLenum type, const void* pixels, const GLfloat* colour, bool inverted = false) {
    drawZoomedAt(x, y, [&] { drawImage(format, type, pixels, colour, inverted); });
}

// Glyphs in green draw the classic way, with GL_GREEN; in any other colour as luminance scaled to it.
bool isGreen(const GLfloat* c) { return c[0] == 0 && c[1] == 1 && c[2] == 0; }

// The quads modulate the atlas by their colour: a cell keeps its texels (opaque, so blending leaves them as they
// are) and a box its colour (the white texel). Relies on the overlay's state (overlay_state.h) and leaves
// texturing and the client arrays off again, as that state has them.
void drawBatch() {
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, glyphAtlasTexture());
    uploadChangedGlyphs();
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

// Whole primitives of `size` corners each, through the white texel, in parts that each fit in the batch.
void appendPrimitives(GLenum mode, std::size_t size, const OverlayVertex* primitiveCorners, std::size_t cornerCount) {
    float s = 0, t = 0;
    whiteTexel(s, t);
    const std::size_t part = capacity / size * size;
    for (std::size_t first = 0; first + size <= cornerCount; first += part) {
        const std::size_t n = std::min(part, (cornerCount - first) / size * size);
        reserve(mode, n);
        for (std::size_t i = first; i < first + n; ++i) {
            const OverlayVertex& v = primitiveCorners[i];
            append({v.x, v.y, v.z, v.r, v.g, v.b, v.a, s, t});
        }
    }
}

// Primitives of boxes and lines: into the batch while batching, else in immediate mode, the colour given back.
void drawPrimitives(GLenum mode, std::size_t size, const OverlayVertex* primitiveCorners, int cornerCount) {
    const std::size_t n = static_cast<std::size_t>(std::max(cornerCount, 0));
    if (overlayBatching()) return appendPrimitives(mode, size, primitiveCorners, n);
    GLfloat colour[4];
    glGetFloatv(GL_CURRENT_COLOR, colour);
    glBegin(mode);
    for (std::size_t i = 0; i < n / size * size; ++i) {
        const OverlayVertex& v = primitiveCorners[i];
        glColor4f(v.r, v.g, v.b, v.a);
        glVertex3f(v.x, v.y, v.z);
    }
    glEnd();
    glColor4fv(colour);
}

}  // namespace

CellPath& cellPath = path;

void drawGlyphCell(float x, float y, char c, bool inverted) {
    const GLfloat* colour = textColour();
    if (overlayBatching()) return appendCell(x, y, glyphAtlasCell(c, inverted), colour);
    const GLenum format = isGreen(colour) && !inverted ? GL_GREEN : GL_LUMINANCE;
    drawPixelsAt(x, y, format, GL_FLOAT, glyphImage(c), colour, inverted);
}

void drawGlyphLine(float x, float y, const char* chars, int count, int invertFrom, int invertTo) {
    float dx = 0;
    for (int first = 0; first < count; first += runLength) {
        const int length = std::min(runLength, count - first);
        float xs[runLength];
        for (int k = 0; k < length; ++k, dx += cellSize) xs[k] = x + dx;
        const bool plain = first + length <= invertFrom || invertTo <= first;
        if (plain && length > 1 && overlayBatching() && appendRun(xs, y, chars + first, length)) continue;
        for (int k = 0; k < length; ++k) {
            const int i = first + k;
            drawGlyphCell(xs[k], y, chars[i], invertFrom <= i && i < invertTo);
        }
    }
}

float glyphLineCellX(float x, int k) {
    float dx = 0;
    for (int i = 0; i < k; ++i) dx += cellSize;
    return x + dx;
}

void drawCaretBar(float x, float y, const float* colour) {
    if (overlayBatching()) {
        const RasterPixel corner = rasterPixel(x, y);
        float s = 0, t = 0;
        whiteTexel(s, t);
        const float uv[4] = {s, t, s, t};
        if (corner.valid) appendPixelQuad(corner, textScale, 8 * textScale, uv, colour);
        return;
    }
    GLfloat column[8][4];
    for (auto& texel : column) std::copy(colour, colour + 4, texel);
    drawZoomedAt(x, y, [&column] { glDrawPixels(1, 8, GL_RGBA, GL_FLOAT, column); });
}

void drawIconCell(float x, float y, const unsigned char* pixels) {
    AtlasCell cell{};
    if (overlayBatching() && iconAtlasCell(pixels, cell)) return appendCell(x, y, cell, white);
    flushOverlay();  // an icon the atlas has no room for keeps its place in the drawing order
    drawPixelsAt(x, y, GL_GREEN, GL_UNSIGNED_BYTE, pixels, white);
}

void drawQuads(const OverlayVertex* quadCorners, int cornerCount) { drawPrimitives(GL_QUADS, 4, quadCorners, cornerCount); }

void drawLines(const OverlayVertex* lineCorners, int cornerCount) { drawPrimitives(GL_LINES, 2, lineCorners, cornerCount); }

void flushOverlay() {
    if (count == 0) return;
    drawBatch();
    count = 0;
    runCount = 0;
}
