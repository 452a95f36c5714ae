// The reference player: each cell a luminance image tinted through the pixel transfer and zoomed to the text scale,
// each box, area and line a primitive in immediate mode.
#include "reference_player.h"

#include <GL/gl.h>
#include <zvk/view/view.h>

#include <algorithm>
#include <variant>

#include "../text/font.h"
#include "box_quads.h"
#include "pixel_transfer.h"

namespace {

constexpr Colour black = {0, 0, 0, 1};
constexpr Colour white = {1, 1, 1, 1};

// Each pixel of a drawn image covers textScale x textScale screen pixels while the scope lasts; the zoom in force
// is given back. At scale 1 the zoom is left alone.
class TextZoom {
public:
    TextZoom() : zoomed(textScale != 1) {
        if (!zoomed) return;
        glGetFloatv(GL_ZOOM_X, &zoom[0]);
        glGetFloatv(GL_ZOOM_Y, &zoom[1]);
        glPixelZoom(static_cast<GLfloat>(textScale), static_cast<GLfloat>(textScale));
    }
    ~TextZoom() {
        if (zoomed) glPixelZoom(zoom[0], zoom[1]);
    }
    TextZoom(const TextZoom&) = delete;
    TextZoom& operator=(const TextZoom&) = delete;

private:
    const bool zoomed;
    GLfloat zoom[2] = {1, 1};
};

class ReferencePlayer {
public:
    ReferencePlayer() : depthTest(glIsEnabled(GL_DEPTH_TEST)) { glGetFloatv(GL_CURRENT_COLOR, colourBefore); }
    ~ReferencePlayer() { glColor4fv(colourBefore); }
    ReferencePlayer(const ReferencePlayer&) = delete;
    ReferencePlayer& operator=(const ReferencePlayer&) = delete;

    void operator()(const GlyphRun& run) {
        if (depthTest) glDisable(GL_DEPTH_TEST);
        float dx = run.dx;
        for (int k = 0; k < run.count; ++k, dx += cellSize) {
            const bool inverted = run.invertFrom <= k && k < run.invertTo;
            cell(run.x + dx, run.y, GL_FLOAT, glyphImage(run.bytes[static_cast<std::size_t>(k)]), run.colour, inverted);
        }
        if (depthTest) glEnable(GL_DEPTH_TEST);
    }

    void operator()(const IconCell& icon) { cell(icon.x, icon.y, GL_UNSIGNED_BYTE, icon.pixels, iconGreen, false); }

    void operator()(const CaretBar& bar) {
        GLfloat column[8][4];
        for (auto& texel : column) std::copy(bar.colour.begin(), bar.colour.end(), texel);
        glRasterPos4f(bar.x, bar.y, -1, 1);
        transfer.tint(white, false);  // the bar's own colour, through the transfer as found
        glDrawPixels(1, 8, GL_RGBA, GL_FLOAT, column);
    }

    void operator()(const BoxCommand& box) {
        OverlayVertex corners[boxCorners];
        primitives(GL_QUADS, corners, boxQuads(box.box, nullptr, box.colour, corners));
        if (box.blackArea) (*this)(fillOf(box.area, black));
    }

    void operator()(const Fill& fill) {
        OverlayVertex corners[4];
        primitives(GL_QUADS, corners, fillQuad(fill, corners));
    }

    void operator()(const Line& line) {
        OverlayVertex ends[2];
        primitives(GL_LINES, ends, lineEnds(line, ends));
    }

private:
    // The 8x8 luminance image at the raster position of (x, y, -1), tinted.
    void cell(float x, float y, GLenum type, const void* image, const Colour& colour, bool inverted) {
        glRasterPos4f(x, y, -1, 1);
        transfer.tint(colour, inverted);
        glDrawPixels(8, 8, GL_LUMINANCE, type, image);
    }

    // The corners in immediate mode, each in its own colour.
    static void primitives(GLenum mode, const OverlayVertex* corners, int count) {
        if (count == 0) return;
        glBegin(mode);
        for (int i = 0; i < count; ++i) {
            const OverlayVertex& v = corners[i];
            glColor4f(v.r, v.g, v.b, v.a);
            glVertex3f(v.x, v.y, v.z);
        }
        glEnd();
    }

    const bool depthTest;  // as found: turned off around the glyph cells
    GLfloat colourBefore[4];
    TextZoom zoom;
    PixelTransfer transfer;
};

}  // namespace

void playReference(const DrawCommand* commands, std::size_t count) {
    ReferencePlayer player;
    for (std::size_t i = 0; i < count; ++i) std::visit(player, commands[i]);
}
