// The icons that the toolkit's controls draw: the arrow cells of the scrolling controls and the slider's marker.
#pragma once

#include "../overlay/drawing.h"

ZVK_API extern const Icon& upArrowImage;
ZVK_API extern const Icon& downArrowImage;
ZVK_API extern const Icon& markerImage;
