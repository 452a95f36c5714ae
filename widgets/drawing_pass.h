// The control the overlay pass is drawing, which a recorder of its strings asks for.
#pragma once

#include "../zvk_internal.h"

class Widget;

// The control whose draw() runs now inside drawControls, or null.
ZVK_INTERNAL const Widget* controlBeingDrawn();
