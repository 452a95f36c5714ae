// The overlay pass: the scope of the display pass in which the controls draw over the scene. It saves the scene's
// GL state and sets the overlay's, collects the echo and holds the batch; when it ends, the batch is drawn, the
// scene's state given back and the echo written in one write.
#pragma once

#include <GL/gl.h>

#include "overlay_state.h"

class OverlayPass {
public:
    // Under the projection (16 floats, column by column), over the whole window.
    OverlayPass(const GLfloat* projection, int width, int height);
    ~OverlayPass();
    OverlayPass(const OverlayPass&) = delete;
    OverlayPass& operator=(const OverlayPass&) = delete;

    // Draws one control, starting from the colour. A control that draws through the batch leaves its cells and
    // boxes there; one that makes GL calls of its own draws at once, after what waits, under a state scope of its
    // own, so that whatever state it leaves is taken back before the next control.
    template <typename Draw>
    void drawControl(const GLfloat* colour, bool throughBatch, Draw draw) {
        if (startControl(colour, throughBatch)) return draw();
        const OverlayState own(projection, viewport);
        glColor4fv(colour);
        draw();
    }

private:
    // Records the colour and the way the control draws; false when it draws with GL calls of its own.
    bool startControl(const GLfloat* colour, bool throughBatch);

    const GLfloat* projection;
    GLint viewport[4];
    OverlayState state;
};

// Inside a pass, while a control of the toolkit's own draws on the batched path: cells and boxes wait in the batch.
bool overlayBatching();
// Inside a pass: the echo is collected.
bool overlayPassOpen();
// The colour the control being drawn starts from, inside a pass; the current GL colour outside one.
void controlColour(GLfloat colour[4]);
// The colour glyphs are drawn in: the text colour of a TextColour scope under way, else green.
const GLfloat* textColour();

// Draws the glyphs in the colour for the scope's lifetime (text on a black area, in the control's style).
class TextColour {
public:
    explicit TextColour(const GLfloat* colour);
    ~TextColour();
    TextColour(const TextColour&) = delete;
    TextColour& operator=(const TextColour&) = delete;

private:
    const GLfloat* before;
};

// The pass's projection and viewport, which the batch's cells are placed under.
const GLfloat* passProjection();
const GLint* passViewport();
