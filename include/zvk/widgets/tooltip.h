// Tooltips: a control's text shown beside the pointer once it rests over the control.
#pragma once

#include <string>

#include "../api.h"

class Widget;

// After the pointer rests half a second over the control, the Windows-1251 text shows in a box of its own beside it,
// inside the window, over everything; it goes when the pointer leaves the control or a key or press arrives. An empty
// text removes the tooltip. A tooltip takes no input. Throws "Invalid argument" for a null control.
ZVK_API void setTooltip(Widget* control, const std::string& text);
