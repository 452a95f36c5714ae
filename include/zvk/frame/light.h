// A directional light for a program's scene, as the demo lights its sphere; not part of the overlay's <zvk/zvk.h>.
#pragma once

#include <GL/gl.h>

#include "../api.h"

// Enables the light in the colour (diffuse and specular), shining from the direction of position: a light at
// infinity, no spot.
ZVK_API void setLight(GLenum light, const float* position, const float* colour);
