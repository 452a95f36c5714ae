// The window's pixels read back from the GL back buffer, for the tests and the test kit.
#pragma once

#include <cstdint>

#include "../zvk_internal.h"

// Reads the whole window's back buffer into rgb (3 * windowWidth * windowHeight bytes), rows from the bottom up, with
// the pixel transfer at its defaults whatever a scene left; every state it changes is saved by hand and put back, so
// it works with full attribute stacks too.
ZVK_INTERNAL void readWindowPixels(std::uint8_t* rgb);
