// The pixel transfer's colour scales and biases, set for a tint only when it changes.
#include "pixel_transfer.h"

#include <GL/gl.h>

#include <cstddef>

namespace {

constexpr GLenum scaleNames[3] = {GL_RED_SCALE, GL_GREEN_SCALE, GL_BLUE_SCALE};
constexpr GLenum biasNames[3] = {GL_RED_BIAS, GL_GREEN_BIAS, GL_BLUE_BIAS};
constexpr Colour white = {1, 1, 1, 1};

}  // namespace

PixelTransfer::PixelTransfer() : tinted(white), inverted(false) {
    for (int i = 0; i < 3; ++i) glGetFloatv(scaleNames[i], &scales[i]), glGetFloatv(biasNames[i], &biases[i]);
}

PixelTransfer::~PixelTransfer() { tint(white, false); }

void PixelTransfer::tint(const Colour& colour, bool invert) {
    if (colour == tinted && invert == inverted) return;
    tinted = colour;
    inverted = invert;
    // v c s + b, or inverted (1 - v) c s + b = v (-c s) + (c s + b): in float exactly what a luminance image of
    // zeros and ones gives as it is tinted.
    for (int i = 0; i < 3; ++i) {
        const float scale = scales[i] * colour[static_cast<std::size_t>(i)];
        glPixelTransferf(scaleNames[i], invert ? -scale : scale);
        glPixelTransferf(biasNames[i], invert ? biases[i] + scale : biases[i]);
    }
}
