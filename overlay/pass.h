// The overlay pass: the scope of the display pass in which the controls draw over the scene. It saves the scene's
// GL state and sets the overlay's, collects the echo, and holds the commands that the drawing calls record; it
// alone decides which player draws them and when. When it ends, what waits is drawn, the scene's state given back
// and the echo written in one write.
#pragma once

#include <GL/gl.h>

#include "../zvk_internal.h"
#include "commands.h"
#include "overlay_state.h"
#include "raster_pixel.h"
#include "scissor.h"

class OverlayPass {
public:
    // Under the projection (16 floats, column by column), over the whole window.
    OverlayPass(const GLfloat* projection, int width, int height);
    ~OverlayPass();
    OverlayPass(const OverlayPass&) = delete;
    OverlayPass& operator=(const OverlayPass&) = delete;

    // Draws one control, starting from the colour. The commands of a control that draws through the pass wait for
    // the pass's player; one that makes GL calls of its own draws at once, after what waits, under a state scope of
    // its own, so that whatever state it leaves is taken back before the next control.
    // With a clip, its drawing calls draw only what lies inside it (whole cells, parts of areas and lines), and its own
    // GL calls only the window pixels inside it.
    template <typename Draw>
    void drawControl(const GLfloat* colour, bool throughPass, const Rect* clip, Draw draw) {
        if (startControl(colour, throughPass, clip)) return draw();
        const OverlayState own(projection, viewport);
        const ClipScissor within(clip, viewport[2], viewport[3]);
        glColor4fv(colour);
        draw();
    }

private:
    // Records the colour, the clip and the way the control draws; false when it draws with GL calls of its own.
    bool startControl(const GLfloat* colour, bool throughPass, const Rect* clip);

    const GLfloat* projection;
    GLint viewport[4];
    OverlayState state;
};

// Records a drawing command. Inside the pass, for a control that draws through it, the command waits for the
// pass's player (cellPath chooses it); anywhere else (outside the pass, or for a control that makes GL calls of its
// own) it is drawn at once, the reference way, under the GL state in force.
void submit(const DrawCommand& command);

// Draws the commands that wait, with the pass's player.
ZVK_INTERNAL void flushOverlay();

// The projection and viewport of the open pass, or null outside it.
const PassView* openPassView();
