// The batch's corners and stretches, and its draws.
//
// Every stretch starts out blended, textured and multisampled, which draws any primitive as it should. Opaque
// primitives in a row that cover enough pixels become a stretch of their own drawn with blending off, with
// texturing off when they show only the white texel, and with multisampling off when they lie on pixel edges. The
// pixels are the same: an alpha of 1 blends to the colour itself, the white texel modulates to it, and a pixel's
// samples are all covered or none. A software renderer is spared reading back, sampling and covering each sample
// of them, a fifth to a third of its fill apiece. Small ones stay in the stretch they join, since a change of
// state costs more than they save.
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
constexpr float ownStretchPixels = 16 * 1024;  // the opaque pixels that repay a change of state

struct StretchState {
    bool blended, textured, multisampled;
};
constexpr StretchState fullState{true, true, true};

// Whether a stretch drawn in the state draws primitives that need `needs` as they should.
bool accepts(StretchState state, StretchState needs) {
    return (state.blended || !needs.blended) && (state.textured || !needs.textured) &&
           (state.multisampled || !needs.multisampled);
}

StretchState unionOf(StretchState a, StretchState b) {
    return {a.blended || b.blended, a.textured || b.textured, a.multisampled || b.multisampled};
}

bool operator==(StretchState a, StretchState b) {
    return a.blended == b.blended && a.textured == b.textured && a.multisampled == b.multisampled;
}

struct Stretch {
    GLenum mode;        // GL_QUADS or GL_LINES
    StretchState state;
    std::size_t first;  // its first corner
};

// The opaque primitives at the end of the open stretch that together need less than its state.
struct Tail {
    std::size_t first;  // the first one's first corner
    StretchState needs;
    float pixels;
};

std::array<BatchCorner, capacity> corners;       // the batch, four corners a quad and two a line
std::size_t count = 0;                           // corners in the batch
std::array<Stretch, stretchCapacity> stretches;  // the batch's stretches in drawing order
std::size_t stretchCount = 0;                    // stretches in the batch
Tail tail{};

// Changes what differs between the two states.
void changeState(StretchState from, StretchState to) {
    if (from.blended != to.blended) setCapability(GL_BLEND, to.blended);
    if (from.textured != to.textured) setCapability(GL_TEXTURE_2D, to.textured);
    if (from.multisampled != to.multisampled) setCapability(GL_MULTISAMPLE, to.multisampled);
}

// A stretch for primitives of the mode that need `needs`: the open one if it draws them as they should, else a new
// one in the full state.
void openStretchFor(GLenum mode, StretchState needs) {
    if (stretchCount > 0) {
        const Stretch& open = stretches[stretchCount - 1];
        if (open.mode == mode && accepts(open.state, needs)) return;
    }
    if (stretchCount == stretchCapacity) drawBatch();
    stretches[stretchCount++] = {mode, fullState, count};
    tail = {count, {}, 0};
}

// Draws the tail in the state it needs, as the open stretch's new state if it starts the stretch, else as a new
// stretch; while no stretch is free it stays as it is, which draws the same pixels.
void splitOffTail() {
    Stretch& open = stretches[stretchCount - 1];
    if (tail.first == open.first)
        open.state = tail.needs;
    else if (stretchCount < stretchCapacity)
        stretches[stretchCount++] = {open.mode, tail.needs, tail.first};
}

}  // namespace

void addToBatch(GLenum mode, const BatchCorner* primitives, std::size_t size, PrimitiveNeeds needs) {
    if (size == 0) return;
    const bool translucent = std::any_of(primitives, primitives + size, [](const BatchCorner& c) { return c.a < 1; });
    const StretchState state{translucent, needs.textured, !needs.onPixelEdges};
    if (count + size > capacity) drawBatch();
    openStretchFor(mode, state);
    std::copy(primitives, primitives + size, corners.begin() + static_cast<std::ptrdiff_t>(count));
    count += size;
    const StretchState joined = unionOf(tail.needs, state);
    if (translucent || joined == stretches[stretchCount - 1].state) {  // blended, or nothing to spare from here on
        tail = {count, {}, 0};
        return;
    }
    tail.needs = joined;
    tail.pixels += needs.pixels;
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
    constexpr StretchState overlayState{true, false, true};  // the overlay's: blending on, texturing off
    StretchState state = overlayState;
    for (std::size_t i = 0; i < stretchCount; ++i) {
        const Stretch& stretch = stretches[i];
        changeState(state, stretch.state);
        state = stretch.state;
        const std::size_t end = i + 1 < stretchCount ? stretches[i + 1].first : count;
        glDrawArrays(stretch.mode, static_cast<GLint>(stretch.first), static_cast<GLsizei>(end - stretch.first));
    }
    changeState(state, overlayState);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
    glShadeModel(static_cast<GLenum>(shading));
    count = 0;
    stretchCount = 0;
}
