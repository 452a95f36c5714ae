// The back buffer read as it was drawn: scales 1, biases 0 and no colour map, whatever the scene left.
#include "window_pixels.h"

#include <GL/gl.h>
#include <zvk/view/view.h>

#include <iterator>

namespace {

// Pixel transfer applies to reads too: the read is made with these at their defaults.
const GLenum transferNames[] = {GL_RED_SCALE, GL_GREEN_SCALE, GL_BLUE_SCALE, GL_RED_BIAS, GL_GREEN_BIAS, GL_BLUE_BIAS};
const GLfloat transferDefaults[] = {1, 1, 1, 0, 0, 0};

}  // namespace

void readWindowPixels(std::uint8_t* rgb) {
    GLint alignment, readBuffer;
    GLboolean mapColour;
    GLfloat transfer[std::size(transferNames)];
    glGetIntegerv(GL_PACK_ALIGNMENT, &alignment);
    glGetIntegerv(GL_READ_BUFFER, &readBuffer);
    glGetBooleanv(GL_MAP_COLOR, &mapColour);
    for (std::size_t i = 0; i < std::size(transferNames); ++i) {
        glGetFloatv(transferNames[i], &transfer[i]);
        glPixelTransferf(transferNames[i], transferDefaults[i]);
    }
    glPixelTransferi(GL_MAP_COLOR, GL_FALSE);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, windowWidth, windowHeight, GL_RGB, GL_UNSIGNED_BYTE, rgb);
    glReadBuffer(static_cast<GLenum>(readBuffer));
    glPixelStorei(GL_PACK_ALIGNMENT, alignment);
    glPixelTransferi(GL_MAP_COLOR, mapColour);
    for (std::size_t i = 0; i < std::size(transferNames); ++i) glPixelTransferf(transferNames[i], transfer[i]);
}
