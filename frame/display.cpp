// The display pass: the whole window cleared, the scene, the controls' update and then their drawing in one
// overlay pass, and the swap.
#include <GL/glut.h>
#include <zvk/frame/frame.h>
#include <zvk/widgets/style.h>
#include <zvk/widgets/widget.h>

#include "../overlay/gl_procs.h"
#include "../overlay/pass.h"
#include "../view/view_setup.h"
#include "../widgets/widget_registry.h"
#include "callbacks.h"

namespace {

// The colour a control starts from, in its style: the highlight's for the highlighted one, the dimmed one for a
// disabled one, else its box's.
const GLfloat* colourOf(const Widget& widget) {
    const Style& style = styleOf(&widget);
    if (&widget == widgetRegistry.hovered) return style.highlight;
    return isEnabled(&widget) ? style.box : style.dimmed;
}

// Clears the whole window, colour, depth and stencil, whatever the scene left at the end of the last frame: the
// write masks, the scissor test and the draw buffer that a clear obeys are set for it and given back.
void clearWindow() {
    GLboolean colourMask[4], depthMask;
    GLint stencilMask = 0, stencilBackMask = 0, drawBuffer = 0;
    const GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
    glGetBooleanv(GL_COLOR_WRITEMASK, colourMask);
    glGetBooleanv(GL_DEPTH_WRITEMASK, &depthMask);
    glGetIntegerv(GL_STENCIL_WRITEMASK, &stencilMask);
    glGetIntegerv(GL_DRAW_BUFFER, &drawBuffer);
    if (glProcs.stencilMaskSeparate) glGetIntegerv(GL_STENCIL_BACK_WRITEMASK, &stencilBackMask);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glStencilMask(~0u);
    glDisable(GL_SCISSOR_TEST);
    glDrawBuffer(GL_BACK);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glDrawBuffer(static_cast<GLenum>(drawBuffer));
    if (scissor) glEnable(GL_SCISSOR_TEST);
    glStencilMask(static_cast<GLuint>(stencilMask));
    if (glProcs.stencilMaskSeparate) glProcs.stencilMaskSeparate(GL_BACK, static_cast<GLuint>(stencilBackMask));
    glDepthMask(depthMask);
    glColorMask(colourMask[0], colourMask[1], colourMask[2], colourMask[3]);
}

// Every shown control in registration order, over whatever state the scene left, which is given back afterwards.
void drawOverlay() {
    placeControls();
    forEachShownControl([](Widget& widget) { widget.update(); });
    OverlayPass pass(viewProjection(), windowWidth, windowHeight);
    forEachShownControl([&pass](Widget& widget) {
        pass.drawControl(colourOf(widget), widget.drawsThroughBatch(), [&widget] { widget.draw(); });
    });
}

}  // namespace

void displayFrame() {
    clearWindow();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    if (displayHook) displayHook();
    drawOverlay();
    if (swapHook) swapHook();
    glutSwapBuffers();
}
