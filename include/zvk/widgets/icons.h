// The icons that the toolkit's controls draw: the arrow cells of the scrolling controls and the choice, the slider's
// marker, the check box's cell and the radio group's round marks.
#pragma once

#include "../overlay/drawing.h"

ZVK_API extern const Icon& upArrowImage;
ZVK_API extern const Icon& downArrowImage;
ZVK_API extern const Icon& markerImage;
ZVK_API extern const Icon& leftArrowImage;   // the choice's arrow cells
ZVK_API extern const Icon& rightArrowImage;
ZVK_API extern const Icon& uncheckedImage;   // the check box's cell
ZVK_API extern const Icon& checkedImage;
ZVK_API extern const Icon& radioOffImage;     // a radio group's round mark, its option not chosen and chosen
ZVK_API extern const Icon& radioOnImage;
