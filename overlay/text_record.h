// The strings the overlay pass draws, told as they are drawn to a recorder that a test kit puts in; none by default.
#pragma once

#include "../zvk_internal.h"
#include "raster_pixel.h"

class TextRecorder {
public:
    // A string starts: its first cell's lower-left corner lands on that pixel (not valid outside the window).
    virtual void startString(RasterPixel firstCell) = 0;
    // The bytes of its next line of cells.
    virtual void addLine(const char* bytes, int count) = 0;

protected:
    ~TextRecorder() = default;
};

// Puts in the recorder of the strings drawn inside the overlay pass; null takes it out.
ZVK_INTERNAL void setTextRecorder(TextRecorder* recorder);

// For drawText and drawTextLine: inside the pass, tells the recorder in force that a string starts with its first
// cell's lower-left corner at (x, y) in view units, and returns it for the string's lines; null when there is none.
TextRecorder* recordString(float x, float y);
