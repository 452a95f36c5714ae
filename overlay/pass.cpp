// The overlay pass: its mode, the colours in force, the commands that wait, and the one place that chooses the
// player that draws them.
#include "pass.h"

#include <zvk/overlay/cell_path.h>
#include <zvk/overlay/colour.h>

#include <algorithm>
#include <array>

#include "batch.h"
#include "batched_player.h"
#include "clip.h"
#include "echo_buffer.h"
#include "reference_player.h"
#include "run_cache.h"

namespace {

enum class Mode {
    closed,     // outside the pass: each command is drawn at once, under the caller's state
    recording,  // a control that draws through the pass: the commands wait for the pass's player
    atOnce,     // a control that makes GL calls of its own: each command is drawn at once, under its state scope
};

CellPath path = batchedCells;  // what cellPath refers to

const GLfloat green[4] = {0, 1, 0, 1};  // the glyphs' colour unless a TextColour scope says otherwise

constexpr std::size_t capacity = 1024;  // commands that wait before they are drawn
std::array<DrawCommand, capacity> commands;  // those that wait, in drawing order
std::size_t count = 0;                       // how many wait

struct Pass {
    Mode mode = Mode::closed;
    const GLfloat* text = green;      // the glyphs' colour
    GLfloat colour[4] = {};           // the colour the current control starts from
    PassView view = {nullptr, nullptr};
    const Rect* clip = nullptr;       // what the current control's drawing calls are kept within, if anything
} pass;

// How the commands are drawn, decided here alone: those that waited in the pass by the player of the cell path,
// every other one at once by the reference player.
void play() {
    if (pass.mode == Mode::recording && cellPath == batchedCells)
        playBatched(commands.data(), count, pass.view);
    else
        playReference(commands.data(), count);
    count = 0;
}

}  // namespace

CellPath& cellPath = path;

OverlayPass::OverlayPass(const GLfloat* passProjection, int width, int height)
    : projection(passProjection), viewport{0, 0, width, height}, state(passProjection, viewport) {
    pass = {Mode::atOnce, green, {}, {projection, viewport}, nullptr};
    startRunPass();
    collectEcho(true);
}

OverlayPass::~OverlayPass() {
    flushOverlay();
    pass.mode = Mode::closed;
    pass.clip = nullptr;
    collectEcho(false);
    writeEcho();
}

bool OverlayPass::startControl(const GLfloat* colour, bool throughPass, const Rect* clip) {
    if (!throughPass) flushOverlay();  // what waits is drawn before a control that draws at once
    pass.mode = throughPass ? Mode::recording : Mode::atOnce;
    pass.clip = clip;
    std::copy(colour, colour + 4, pass.colour);
    return throughPass;
}

void submit(const DrawCommand& command) {
    if (count == capacity) play();
    commands[count] = command;
    if (pass.clip && !clipTo(*pass.clip, commands[count])) return;
    ++count;
    if (pass.mode != Mode::recording) play();
}

void flushOverlay() {
    if (count > 0) play();
    drawBatch();
}

const PassView* openPassView() { return pass.mode == Mode::closed ? nullptr : &pass.view; }

void controlColour(float colour[4]) {
    if (pass.mode != Mode::closed) return static_cast<void>(std::copy(pass.colour, pass.colour + 4, colour));
    glGetFloatv(GL_CURRENT_COLOR, colour);
}

const float* textColour() { return pass.text; }

TextColour::TextColour(const float* colour) : before(pass.text) { pass.text = colour; }

TextColour::~TextColour() { pass.text = before; }
