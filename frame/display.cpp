// The display pass: the whole window cleared, the scene, the controls over it, and the swap.
#include <GL/glut.h>
#include <zvk/frame/frame.h>
#include <zvk/widgets/registry.h>

#include "../overlay/gl_procs.h"
#include "callbacks.h"

namespace {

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

}  // namespace

void displayFrame() {
    frameBegins();
    clearWindow();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    if (displayHook) displayHook();
    drawControls();
    if (swapHook) swapHook();
    glutSwapBuffers();
    frameEnds();
}
