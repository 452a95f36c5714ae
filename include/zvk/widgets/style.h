// The overlay's colours in one style: the whole overlay's, or a control's own.
#pragma once

#include "../api.h"

class Widget;

// Colours as red, green, blue and alpha from 0 to 1; the defaults are the overlay's classic ones.
struct Style {
    float box[4] = {0, 1, 0, 0.5f};              // a control's translucent box (its side walls at half the alpha)
    float highlight[4] = {1, 1, 0, 0.5f};        // the box of the highlighted control
    float dimmed[4] = {0.5f, 0.5f, 0.5f, 0.5f};  // the box of a disabled control
    float text[4] = {0, 1, 0, 1};                // text on black areas: list items, a text view's, a field's
    float barFill[4] = {0, 1, 0, 1};             // a progress bar's fill
};

// The whole overlay's style, for every control without a style of its own.
ZVK_API void setStyle(const Style& style);
// A style of the control's own, until it goes; resetStyle gives it the overlay's again.
ZVK_API void setStyle(Widget* control, const Style& style);
ZVK_API void resetStyle(Widget* control);
// The control's own style, or the overlay's.
ZVK_API const Style& styleOf(const Widget* control);
