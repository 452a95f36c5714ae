// What of a control shows through the scrolling panels it lies in, and scrolling them to show it.
#pragma once

#include "../zvk_internal.h"
#include <zvk/view/view.h>

#include "../view/overlap.h"

class Widget;

// The part of the window that every scrolling panel the control lies in shows of its inner area; false when it lies
// in none, and the whole window shows it.
ZVK_INTERNAL bool scrolledArea(const Widget* control, Rect& area);
// Whether the point lies in every scrolling panel's inner area that the control lies in.
bool shownThroughPanels(const Widget* control, ViewPoint at);
// Scrolls each scrolling panel the control lies in, the innermost first, as little as puts the control in its
// inner area (its top, where it is taller).
void scrollIntoView(const Widget* control);
