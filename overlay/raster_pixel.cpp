// The raster position of a point at depth -1, computed as glRasterPos and Mesa compute it.
#include "raster_pixel.h"

namespace {

// Mesa's rounding of a raster position to the pixel glDrawPixels starts at: half away from zero, in float.
int roundedRaster(float windowCoordinate) {
    return static_cast<int>(windowCoordinate >= 0 ? windowCoordinate + 0.5f : windowCoordinate - 0.5f);
}

}  // namespace

WindowPoint windowPoint(float x, float y, const PassView& view) {
    const GLfloat* m = view.projection;
    const GLint* viewport = view.viewport;
    const float cx = m[0] * x + m[4] * y - m[8] + m[12];
    const float cy = m[1] * x + m[5] * y - m[9] + m[13];
    const float cz = m[2] * x + m[6] * y - m[10] + m[14];
    const float cw = m[3] * x + m[7] * y - m[11] + m[15];
    const bool valid = cw > 0 && -cw <= cx && cx <= cw && -cw <= cy && cy <= cw && -cw <= cz && cz <= cw;
    const float halfWidth = static_cast<float>(viewport[2]) / 2, halfHeight = static_cast<float>(viewport[3]) / 2;
    const float wx = cx / cw * halfWidth + (static_cast<float>(viewport[0]) + halfWidth);
    const float wy = cy / cw * halfHeight + (static_cast<float>(viewport[1]) + halfHeight);
    return {valid, wx, wy};
}

RasterPixel rasterPixel(float x, float y, const PassView& view) {
    const WindowPoint point = windowPoint(x, y, view);
    if (!point.valid) return {false, 0, 0};  // nothing to round: the cell is not drawn (and a NaN has no pixel)
    return {true, roundedRaster(point.x), roundedRaster(point.y)};
}
