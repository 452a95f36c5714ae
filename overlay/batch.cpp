// The batch's corners and stretches, and its draws.
//
// Every stretch starts out blended and multisampled, which draws any primitive as it should. Opaque quads on pixel
// edges in a row that cover enough pixels become a stretch of their own drawn with blending and multisampling off:
// the pixels are the same, since an alpha of 1 blends to the colour itself and such a quad covers all of a pixel's
// samples or none, and a software renderer is spared reading back and covering each sample of them, about half of
// its fill. Small runs stay in the stretch they join: a change of state costs a draw, and the first use of the
// state costs the renderer a shader to compile.
#include "batch.h"

#include <GL/glext.h>  // GL_MULTISAMPLE, past the 1.1 header Windows ships

#include <algorithm>
#include <array>

#include "glyph_atlas.h"
#include "overlay_state.h"
#include "run_cache.h"

namespace {

constexpr std::size_t capacity = 64 * 1024;  // corners the batch holds before it is drawn: a pass of a thousand controls
constexpr std::size_t stretchCapacity = 64;  // stretches the batch holds before it is drawn
constexpr float ownStretchPixels = 64 * 1024;  // the pixels of an opaque run that repay a stretch of its own

struct Stretch {
    GLenum mode;        // GL_QUADS or GL_LINES
    bool exact;         // opaque quads on pixel edges, drawn with blending and multisampling off
    std::size_t first;  // its first corner
};

// The opaque quads on pixel edges at the end of the open stretch, while it is not exact.
struct Tail {
    std::size_t first;  // the first one's first corner
    float pixels;
};

std::array<BatchCorner, capacity> corners;       // the batch, four corners a quad and two a line
std::size_t count = 0;                           // corners in the batch
std::array<Stretch, stretchCapacity> stretches;  // the batch's stretches in drawing order
std::size_t stretchCount = 0;                    // stretches in the batch
Tail tail{};

// Blending and multisampling as the overlay's state has them, or off for an exact stretch.
void drawExactly(bool exact) {
    setCapability(GL_BLEND, !exact);
    setCapability(GL_MULTISAMPLE, !exact);
}

// A stretch for primitives of the mode: the open one if it draws them as they should, else a new one that is not
// exact.
void openStretchFor(GLenum mode, bool exact) {
    if (stretchCount > 0) {
        const Stretch& open = stretches[stretchCount - 1];
        if (open.mode == mode && (exact || !open.exact)) return;
    }
    if (stretchCount == stretchCapacity) drawBatch();
    stretches[stretchCount++] = {mode, false, count};
    tail = {count, 0};
}

// Draws the tail exactly, as the open stretch itself if it starts the stretch, else as a new stretch; while no
// stretch is free it stays as it is, which draws the same pixels.
void splitOffTail() {
    Stretch& open = stretches[stretchCount - 1];
    if (tail.first == open.first)
        open.exact = true;
    else if (stretchCount < stretchCapacity)
        stretches[stretchCount++] = {open.mode, true, tail.first};
}

}  // namespace

void addToBatch(GLenum mode, const BatchCorner* primitives, std::size_t size, PixelCover cover) {
    if (size == 0) return;
    const bool opaque = std::none_of(primitives, primitives + size, [](const BatchCorner& c) { return c.a < 1; });
    const bool exact = opaque && cover.onPixelEdges;
    if (count + size > capacity) drawBatch();
    openStretchFor(mode, exact);
    std::copy(primitives, primitives + size, corners.begin() + static_cast<std::ptrdiff_t>(count));
    count += size;
    if (stretches[stretchCount - 1].exact) return;
    if (!exact) {
        tail = {count, 0};
        return;
    }
    tail.pixels += cover.pixels;
    if (tail.pixels >= ownStretchPixels) splitOffTail();
}

// The quads modulate the atlas by their colour: a cell keeps its texels in its colour and a box its colour.
void drawBatch() {
    if (count == 0) return;
    glBindTexture(GL_TEXTURE_2D, glyphAtlasTexture());
    uploadChangedGlyphs();
    uploadNewIcons();
    uploadNewRuns();
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    GLint shading = GL_SMOOTH;
    glGetIntegerv(GL_SHADE_MODEL, &shading);
    glShadeModel(GL_FLAT);  // every primitive is of one colour: no colour is interpolated across it
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glVertexPointer(3, GL_FLOAT, sizeof(BatchCorner), &corners[0].x);
    glColorPointer(4, GL_FLOAT, sizeof(BatchCorner), &corners[0].r);
    glTexCoordPointer(2, GL_FLOAT, sizeof(BatchCorner), &corners[0].s);
    glEnable(GL_TEXTURE_2D);
    bool exact = false;  // the overlay's state: blending and multisampling on
    for (std::size_t i = 0; i < stretchCount; ++i) {
        const Stretch& stretch = stretches[i];
        if (stretch.exact != exact) {
            exact = stretch.exact;
            drawExactly(exact);
        }
        const std::size_t end = i + 1 < stretchCount ? stretches[i + 1].first : count;
        glDrawArrays(stretch.mode, static_cast<GLint>(stretch.first), static_cast<GLsizei>(end - stretch.first));
    }
    if (exact) drawExactly(false);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
    glShadeModel(static_cast<GLenum>(shading));
    glDisable(GL_TEXTURE_2D);
    count = 0;
    stretchCount = 0;
}
