// The overlay's view units: the window's size, the glyph cell's size and the text scale, the conversion from window
// pixels, and the rectangle that controls and their areas are held as.
#pragma once

#include "../api.h"

// Window size in pixels: as created by initFrame (0 before it), then as last reshaped; set by the frame.
ZVK_API extern const int& windowWidth;
ZVK_API extern const int& windowHeight;
// One glyph cell in view units: 16 * textScale / min(windowWidth, windowHeight).
ZVK_API extern const float& cellSize;
// Screen pixels a font pixel spans on each axis, 1 to 4 (1 unless set): 2 or 3 keep text readable on dense screens.
ZVK_API extern const int& textScale;

// Asks for a frame (under on-demand drawing, frame.h): call it after writing a public field of a control (a caption)
// or when your own scene has changed. The toolkit's own calls that change what is drawn ask for one themselves, and
// so does every input event. Several requests before the next frame make one frame.
ZVK_API void requestRedraw();

// Sets textScale, kept within 1 to 4, and the cell size that follows from it.
ZVK_API void setTextScale(int scale);

struct ViewPoint {
    float x;
    float y;
};
// The view-unit point of a window pixel (y downward from the window's top).
ZVK_API ViewPoint pixelToView(int px, int py);
// Whether (x, y) lies on the rectangle held by its top-left corner, edges included.
ZVK_API bool hitRect(float x, float y, float left, float top, float width, float height);

// An area in view units, held by its top-left corner.
struct Rect {
    float left;
    float top;
    float width;
    float height;

    float right() const { return left + width; }
    float bottom() const { return top - height; }
    bool contains(float x, float y) const { return hitRect(x, y, left, top, width, height); }
    bool contains(ViewPoint p) const { return contains(p.x, p.y); }
};
