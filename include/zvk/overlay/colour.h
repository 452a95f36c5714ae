// The colours in force while a control draws: the one it starts from, and the one its text is drawn in.
#pragma once

#include "../api.h"

// The colour the control being drawn starts from (its box's in its style, the highlight's or the dimmed one) inside
// the overlay pass; the current GL colour outside it.
ZVK_API void controlColour(float colour[4]);

// The colour glyphs are drawn in: that of the innermost TextColour scope under way, else green.
ZVK_API const float* textColour();

// Draws the glyphs in the colour while the scope lasts (text on a black area, in the control's style); each drawing
// call takes the colour as it is then.
class ZVK_API TextColour {
public:
    explicit TextColour(const float* colour);
    ~TextColour();
    TextColour(const TextColour&) = delete;
    TextColour& operator=(const TextColour&) = delete;

private:
    const float* before;
};
