// Where two rectangles of view units meet.
#pragma once

#include <zvk/view/view.h>

#include "../zvk_internal.h"

// The part of the two rectangles that both cover; empty (no width or no height) where they do not meet.
ZVK_INTERNAL Rect overlap(const Rect& a, const Rect& b);
