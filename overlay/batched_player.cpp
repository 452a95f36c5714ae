// The batched player: where glDrawPixels would put each cell, and one array of textured, coloured quads (and lines)
// that puts the cells there and the boxes where immediate mode would, in drawing order.
#include "batched_player.h"

#include <GL/glext.h>  // GL_SAMPLE_BUFFERS, past the 1.1 header Windows ships
#include <zvk/view/view.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <variant>

#include "batch.h"
#include "box_quads.h"
#include "glyph_atlas.h"
#include "held_black_area.h"
#include "reference_player.h"
#include "run_cache.h"

namespace {

// The middle of the white texel, which a box's or a bar's corners sample.
void whiteTexel(float& s, float& t) {
    const AtlasCell white = whiteAtlasCell();
    s = (static_cast<float>(white.column) + 0.5f) / atlasWidth;
    t = (static_cast<float>(white.row) + 0.5f) / atlasHeight;
}

class BatchedPlayer {
public:
    explicit BatchedPlayer(const PassView& view) : view(view) {
        GLint sampleBuffers = 0;
        glGetIntegerv(GL_SAMPLE_BUFFERS, &sampleBuffers);
        multisampled = sampleBuffers > 0;
    }
    BatchedPlayer(const BatchedPlayer&) = delete;
    BatchedPlayer& operator=(const BatchedPlayer&) = delete;
    ~BatchedPlayer() { releaseBlack(); }  // a black area still held is drawn with the commands that held it

    // A cell is opaque whatever the colour's alpha, as the luminance image that glDrawPixels draws is.
    void operator()(const GlyphRun& run) {
        const Colour colour = {run.colour[0], run.colour[1], run.colour[2], 1};
        float xs[runLength];
        float dx = run.dx;
        for (int k = 0; k < run.count; ++k, dx += cellSize) xs[k] = run.x + dx;
        const bool plain = run.invertFrom >= run.invertTo;
        if (plain && run.count > 1 && appendRun(xs, run, colour)) return;
        for (int k = 0; k < run.count; ++k) {
            const bool inverted = run.invertFrom <= k && k < run.invertTo;
            appendCell(xs[k], run.y, glyphAtlasCell(run.bytes[static_cast<std::size_t>(k)], inverted), colour);
        }
    }

    void operator()(const IconCell& icon) {
        AtlasCell cell{};
        if (iconAtlasCell(icon.pixels, cell)) return appendCell(icon.x, icon.y, cell, iconGreen);
        releaseBlack();
        drawBatch();  // an icon the atlas has no room for keeps its place in the drawing order
        const DrawCommand alone = icon;
        playReference(&alone, 1);
    }

    void operator()(const CaretBar& bar) {
        const RasterPixel corner = rasterPixel(bar.x, bar.y, view);
        float s = 0, t = 0;
        whiteTexel(s, t);
        const float uv[4] = {s, t, s, t};
        if (corner.valid) appendPixelQuad(corner, textScale, 8 * textScale, uv, bar.colour);
    }

    // The black area waits for the cells drawn over it (held_black_area.h); the face is cut around an area that
    // it holds, one empty or not finite drawing nothing.
    void operator()(const BoxCommand& box) {
        releaseBlack();
        const bool held = box.blackArea && heldBlack.hold(box.area);
        OverlayVertex quads[boxCorners];
        const int n = boxQuads(box.box, held ? &box.area : nullptr, box.colour, quads);
        appendPrimitives(GL_QUADS, quads, n - boxWallCorners);  // the face, opaque if its colour is; the walls never
        appendPrimitives(GL_QUADS, quads + n - boxWallCorners, boxWallCorners);
    }

    void operator()(const Fill& fill) {
        releaseBlack();
        appendFill(fill);
    }

    // Multisampled, a line rasterizes as the rectangle a pixel wide around it, so it joins the quads.
    void operator()(const Line& line) {
        releaseBlack();
        OverlayVertex corners[4];
        if (multisampled) return appendPrimitives(GL_QUADS, corners, lineQuad(line, pixelWidth(), pixelHeight(), corners));
        appendPrimitives(GL_LINES, corners, lineEnds(line, corners));
    }

private:
    // A window pixel's width and height in view units at depth -1.
    float pixelWidth() const { return 2 / (static_cast<float>(view.viewport[2]) * view.projection[0]); }
    float pixelHeight() const { return 2 / (static_cast<float>(view.viewport[3]) * view.projection[5]); }

    // The view-unit point at depth -1 that the pass's projection (no skew, w = 1 there) takes to a window pixel
    // corner; off by far less than the rasterizer's subpixel step, so the quad's edges land on the pixel edges.
    float viewX(int pixel) const {
        return ((static_cast<float>(pixel - view.viewport[0]) / view.viewport[2]) * 2 - 1) / view.projection[0];
    }
    float viewY(int pixel) const {
        return ((static_cast<float>(pixel - view.viewport[1]) / view.viewport[3]) * 2 - 1) / view.projection[5];
    }

    // Whether the quad is a rectangle at depth -1 with its corners on pixel corners, to well within the distance
    // of any sample from a pixel's edge.
    bool onPixelEdges(const OverlayVertex* q, float left, float right, float bottom, float top) const {
        constexpr float tolerance = 1.0f / 64;
        const auto onEdge = [](float pixel) { return std::fabs(pixel - std::round(pixel)) < tolerance; };
        for (const OverlayVertex* c = q; c < q + 4; ++c)
            if (c->z != -1 || (c->x != left && c->x != right) || (c->y != bottom && c->y != top)) return false;
        const WindowPoint lowerLeft = windowPoint(left, bottom, view), upperRight = windowPoint(right, top, view);
        return onEdge(lowerLeft.x) && onEdge(lowerLeft.y) && onEdge(upperRight.x) && onEdge(upperRight.y);
    }

    // What primitives cover: for quads, the pixels of their bounding rectangles and whether all lie on pixel edges;
    // lines count as off them.
    PixelCover coverOf(GLenum mode, const OverlayVertex* primitiveCorners, int cornerCount) const {
        PixelCover cover{mode == GL_QUADS, 0};
        if (mode != GL_QUADS) return cover;
        for (const OverlayVertex* q = primitiveCorners; q < primitiveCorners + cornerCount; q += 4) {
            const auto [left, right] = std::minmax({q[0].x, q[1].x, q[2].x, q[3].x});
            const auto [bottom, top] = std::minmax({q[0].y, q[1].y, q[2].y, q[3].y});
            cover.pixels += (right - left) / pixelWidth() * ((top - bottom) / pixelHeight());
            cover.onPixelEdges = cover.onPixelEdges && onPixelEdges(q, left, right, bottom, top);
        }
        return cover;
    }

    // Whole primitives of the mode, through the white texel.
    void appendPrimitives(GLenum mode, const OverlayVertex* primitiveCorners, int cornerCount) {
        float s = 0, t = 0;
        whiteTexel(s, t);
        std::array<BatchCorner, boxCorners> batchCorners;
        for (int i = 0; i < cornerCount; ++i) {
            const OverlayVertex& v = primitiveCorners[i];
            batchCorners[static_cast<std::size_t>(i)] = {v.x, v.y, v.z, v.r, v.g, v.b, v.a, s, t};
        }
        addToBatch(mode, batchCorners.data(), static_cast<std::size_t>(cornerCount),
                   coverOf(mode, primitiveCorners, cornerCount));
    }

    void appendFill(const Fill& fill) {
        OverlayVertex quad[4];
        appendPrimitives(GL_QUADS, quad, fillQuad(fill, quad));
    }

    // A quad whose lower-left corner is on the pixel, `pixels` wide and `rows` high, its edges on pixel edges, over
    // the atlas's texels from uv[0], uv[1] at that corner to uv[2], uv[3] at the opposite one, in the colour.
    void appendPixelQuad(RasterPixel corner, int pixels, int rows, const float* uv, const Colour& c) {
        const float left = viewX(corner.x), right = viewX(corner.x + pixels);
        const float bottom = viewY(corner.y), top = viewY(corner.y + rows);
        if (heldBlack.holding() && !(c[3] == 1 && heldBlack.leaveOut(left, bottom, right, top))) releaseBlack();
        const BatchCorner quad[4] = {
            {left, bottom, -1, c[0], c[1], c[2], c[3], uv[0], uv[1]},  // counter-clockwise: culling keeps it
            {right, bottom, -1, c[0], c[1], c[2], c[3], uv[2], uv[1]},
            {right, top, -1, c[0], c[1], c[2], c[3], uv[2], uv[3]},
            {left, top, -1, c[0], c[1], c[2], c[3], uv[0], uv[3]},
        };
        addToBatch(GL_QUADS, quad, 4, {true, static_cast<float>(pixels * rows)});
    }

    // A quad of opaque texels with its lower-left corner on the pixel: `cells` cells side by side showing the
    // atlas's texels from `texels`, each texel a textScale x textScale block, in the colour.
    void appendTexels(RasterPixel corner, int cells, AtlasCell texels, const Colour& c) {
        const int side = 8 * textScale;
        const float uv[4] = {static_cast<float>(texels.column) / atlasWidth, static_cast<float>(texels.row) / atlasHeight,
                             static_cast<float>(texels.column + 8 * cells) / atlasWidth,
                             static_cast<float>(texels.row + 8) / atlasHeight};
        appendPixelQuad(corner, cells * side, side, uv, c);
    }

    // A cell's quad on its raster pixel; nothing where glDrawPixels would skip an invalid raster position.
    void appendCell(float x, float y, AtlasCell cell, const Colour& colour) {
        const RasterPixel corner = rasterPixel(x, y, view);
        if (corner.valid) appendTexels(corner, 1, cell, colour);
    }

    // The run's cells as one quad over its strip, where each cell's raster position is valid and the cells lie side
    // by side, one cell's width apart, as they do unless a window coordinate rounds the other way; false, with
    // nothing drawn, otherwise.
    bool appendRun(const float* xs, const GlyphRun& run, const Colour& colour) {
        const int side = 8 * textScale;
        const RasterPixel first = rasterPixel(xs[0], run.y, view);
        if (!first.valid) return false;
        for (int k = 1; k < run.count; ++k) {
            const RasterPixel cell = rasterPixel(xs[k], run.y, view);
            if (!cell.valid || cell.y != first.y || cell.x != first.x + k * side) return false;
        }
        AtlasCell strip{};
        if (!runStripOf(run.bytes.data(), run.count, strip)) return false;
        appendTexels(first, run.count, strip, colour);
        return true;
    }

    // Draws the held black area around what was drawn over it, before anything else is drawn.
    void releaseBlack() {
        heldBlack.release([this](const Fill& fill) { appendFill(fill); });
    }

    const PassView view;
    bool multisampled;         // the window's samples: lines then draw as quads
    HeldBlackArea heldBlack;   // the last box's black area, while only opaque quads are drawn over it
};

}  // namespace

void playBatched(const DrawCommand* commands, std::size_t commandCount, const PassView& view) {
    BatchedPlayer player(view);
    for (std::size_t i = 0; i < commandCount; ++i) std::visit(player, commands[i]);
}
