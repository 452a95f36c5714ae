// Where glRasterPos puts a point of the overlay pass: the window pixel a glyph cell's lower-left corner lands on.
#pragma once

#include <GL/gl.h>

// The projection (16 floats, column by column; the model-view is the identity) and the viewport of the pass.
struct PassView {
    const GLfloat* projection;
    const GLint* viewport;
};

struct RasterPixel {
    bool valid;  // inside the view volume
    int x, y;    // the window pixel of the cell's lower-left corner, y from the bottom
};

struct WindowPoint {
    bool valid;  // inside the view volume
    float x, y;  // window coordinates, y from the bottom
};

// Where (x, y, -1) lies in the window under the pass's view, as glRasterPos computes it: clip coordinates, the
// view-volume test and the viewport transform, in float.
WindowPoint windowPoint(float x, float y, const PassView& view);

// The raster position of (x, y, -1): its window point with Mesa's rounding to the pixel glDrawPixels starts at.
RasterPixel rasterPixel(float x, float y, const PassView& view);
