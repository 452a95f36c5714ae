// The overlay pass: its one mode, the colour of the control being drawn, and the batch and echo it holds.
#include "pass.h"

#include <zvk/overlay/cell_path.h>

#include <algorithm>

#include "batch.h"
#include "echo_buffer.h"
#include "run_cache.h"

namespace {

enum class Mode {
    closed,     // outside the pass: every drawing call draws the reference way at once, under the caller's state
    batched,    // a control of the toolkit's own draws on the batched path
    immediate,  // a control draws at once: the reference path, or a control of the application's own
};

const GLfloat green[4] = {0, 1, 0, 1};  // the glyphs' colour unless a TextColour scope says otherwise

struct Pass {
    Mode mode = Mode::closed;
    const GLfloat* text = green;      // the glyphs' colour
    GLfloat colour[4] = {};           // the colour the current control starts from
    const GLfloat* projection = nullptr;
    const GLint* viewport = nullptr;
} pass;

}  // namespace

OverlayPass::OverlayPass(const GLfloat* passProjection, int width, int height)
    : projection(passProjection), viewport{0, 0, width, height}, state(passProjection, viewport) {
    pass = {Mode::immediate, green, {}, projection, viewport};
    startRunPass();
    reserveEcho();
}

OverlayPass::~OverlayPass() {
    flushOverlay();
    pass.mode = Mode::closed;
    writeEcho();
}

bool OverlayPass::startControl(const GLfloat* colour, bool throughBatch) {
    const bool batched = throughBatch && cellPath == batchedCells;
    if (!batched) flushOverlay();  // what waits is drawn before a control that draws at once
    pass.mode = batched ? Mode::batched : Mode::immediate;
    std::copy(colour, colour + 4, pass.colour);
    return throughBatch;
}

bool overlayBatching() { return pass.mode == Mode::batched; }

bool overlayPassOpen() { return pass.mode != Mode::closed; }

void controlColour(GLfloat colour[4]) {
    if (overlayPassOpen()) return static_cast<void>(std::copy(pass.colour, pass.colour + 4, colour));
    glGetFloatv(GL_CURRENT_COLOR, colour);
}

const GLfloat* textColour() { return pass.text; }

TextColour::TextColour(const GLfloat* colour) : before(pass.text) { pass.text = colour; }

TextColour::~TextColour() { pass.text = before; }

const GLfloat* passProjection() { return pass.projection; }

const GLint* passViewport() { return pass.viewport; }
