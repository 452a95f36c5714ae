// The overlay's drawing pieces besides text, recorded as commands: icons, boxes, black and filled areas, lines.
#include <zvk/overlay/colour.h>
#include <zvk/overlay/drawing.h>

#include "pass.h"

namespace {

// The colour the control being drawn starts from.
Colour startingColour() {
    Colour colour;
    controlColour(colour.data());
    return colour;
}

}  // namespace

void drawIcon(float x, float y, const Icon& image) { submit(IconCell{x, y, image.data()}); }

void drawBox(const Rect& box) { submit(BoxCommand{box, {}, false, startingColour()}); }

void drawBoxWithBlackArea(const Rect& box, const Rect& area) { submit(BoxCommand{box, area, true, startingColour()}); }

void drawBlackArea(float left, float bottom, float right, float top) {
    submit(Fill{left, bottom, right, top, {0, 0, 0, 1}});
}

void fillArea(const Rect& area, const float* colour) { submit(fillOf(area, colourOf(colour))); }

void drawLine(float x0, float y0, float x1, float y1, const float* colour) {
    submit(Line{x0, y0, x1, y1, colourOf(colour)});
}
