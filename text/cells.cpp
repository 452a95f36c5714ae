// Glyph and icon cells: where glDrawPixels would put each one, and the batch of atlas quads that puts it there.
#include "cells.h"

#include <GL/gl.h>

#include <array>
#include <cstddef>

#include "../frame/frame.h"
#include "font.h"
#include "glyph_atlas.h"

CellPath cellPath = batchedCells;

namespace {

constexpr std::size_t capacity = 1024;  // cells a batch holds before it is flushed

std::array<GLfloat, 8 * capacity> vertices;   // four window-pixel corners a cell, counter-clockwise
std::array<GLfloat, 8 * capacity> texcoords;  // the atlas corners that go with them
std::size_t count = 0;                        // cells in the batch
bool held = false;                            // inside the overlay pass: cells wait for flushCells
GLfloat projection[16];                       // the projection and viewport the batch's cells were placed under,
GLint viewport[4];                            // read when its first cell comes

// Mesa's rounding of a raster position to the pixel glDrawPixels starts at: half away from zero, in float.
int roundedRaster(float windowCoordinate) {
    return static_cast<int>(windowCoordinate >= 0 ? windowCoordinate + 0.5f : windowCoordinate - 0.5f);
}

struct RasterPixel {
    bool valid;  // inside the view volume
    int x, y;    // the window pixel of the cell's lower-left corner
};

// The raster position of (x, y, -1) under the batch's projection (the model-view is the identity in the
// overlay), as glRasterPos computes it: clip coordinates, the view-volume test, the viewport transform.
RasterPixel rasterPixel(float x, float y) {
    const GLfloat* m = projection;
    const float cx = m[0] * x + m[4] * y - m[8] + m[12];
    const float cy = m[1] * x + m[5] * y - m[9] + m[13];
    const float cz = m[2] * x + m[6] * y - m[10] + m[14];
    const float cw = m[3] * x + m[7] * y - m[11] + m[15];
    const bool valid = -cw <= cx && cx <= cw && -cw <= cy && cy <= cw && -cw <= cz && cz <= cw;
    const float halfWidth = static_cast<float>(viewport[2]) / 2, halfHeight = static_cast<float>(viewport[3]) / 2;
    const float wx = cx / cw * halfWidth + (static_cast<float>(viewport[0]) + halfWidth);
    const float wy = cy / cw * halfHeight + (static_cast<float>(viewport[1]) + halfHeight);
    return {valid, roundedRaster(wx), roundedRaster(wy)};
}

void appendCell(float x, float y, AtlasCell cell) {
    if (count == capacity) flushCells();
    if (count == 0) {
        glGetFloatv(GL_PROJECTION_MATRIX, projection);
        glGetIntegerv(GL_VIEWPORT, viewport);
    }
    const RasterPixel corner = rasterPixel(x, y);
    if (!corner.valid) return;  // as glDrawPixels skips an invalid raster position
    const float side = static_cast<float>(8 * textScale);
    const float left = static_cast<float>(corner.x - viewport[0]), bottom = static_cast<float>(corner.y - viewport[1]);
    const float u0 = static_cast<float>(cell.column) / atlasWidth, u1 = static_cast<float>(cell.column + 8) / atlasWidth;
    const float v0 = static_cast<float>(cell.row) / atlasHeight, v1 = static_cast<float>(cell.row + 8) / atlasHeight;
    const GLfloat quad[8] = {left, bottom, left + side, bottom, left + side, bottom + side, left, bottom + side};
    const GLfloat atlas[8] = {u0, v0, u1, v0, u1, v1, u0, v1};
    for (std::size_t i = 0; i < 8; ++i) vertices[8 * count + i] = quad[i], texcoords[8 * count + i] = atlas[i];
    ++count;
}

// One glDrawPixels at the raster position, each pixel zoomed to textScale x textScale.
void drawPixelsAt(float x, float y, GLenum type, const void* pixels) {
    const auto zoom = static_cast<GLfloat>(textScale);
    glPixelZoom(zoom, zoom);
    glRasterPos4f(x, y, -1, 1);
    glDrawPixels(8, 8, GL_GREEN, type, pixels);
    glPixelZoom(1, 1);
}

}  // namespace

void drawGlyphCell(float x, float y, char c) {
    if (cellPath == perCharacterCells) return drawPixelsAt(x, y, GL_FLOAT, glyphImage(c));
    appendCell(x, y, glyphAtlasCell(c));
}

void drawIconCell(float x, float y, const unsigned char* pixels) {
    AtlasCell cell{};
    if (cellPath == batchedCells && iconAtlasCell(pixels, cell)) return appendCell(x, y, cell);
    flushCells();  // an icon the atlas has no room for keeps its place in the drawing order
    drawPixelsAt(x, y, GL_UNSIGNED_BYTE, pixels);
}

// The quads in window pixels, opaque, with every state they rely on set and put back.
void flushCells() {
    if (count == 0) return;
    glPushAttrib(GL_ENABLE_BIT | GL_TEXTURE_BIT | GL_TRANSFORM_BIT);
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(0, viewport[2], 0, viewport[3], -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    for (GLenum cap : {GL_BLEND, GL_DEPTH_TEST, GL_LIGHTING, GL_CULL_FACE}) glDisable(cap);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, glyphAtlasTexture());
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_NORMAL_ARRAY);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glVertexPointer(2, GL_FLOAT, 0, vertices.data());
    glTexCoordPointer(2, GL_FLOAT, 0, texcoords.data());
    glDrawArrays(GL_QUADS, 0, static_cast<GLsizei>(4 * count));
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glPopClientAttrib();
    glPopAttrib();  // the matrix mode too
    count = 0;
}

void holdCells(bool hold) {
    held = hold;
    if (!held) flushCells();
}

void flushUnlessHeld() {
    if (!held) flushCells();
}
