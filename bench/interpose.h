// What the bench's stand-ins for glDrawPixels and glutSwapBuffers count and time during one display pass.
#pragma once

#include <chrono>

#include "allocation_count.h"

using Clock = std::chrono::steady_clock;

struct PassRecord {
    long drawPixelsCalls = 0;
    long glyphCells = 0;           // glDrawPixels calls with GL_FLOAT data: the text's cells
    long icons = 0;                // glDrawPixels calls with GL_UNSIGNED_BYTE data: the controls' icons
    Clock::time_point swapStart;   // after a glFinish, as the swap begins
    Clock::time_point swapEnd;     // after the swap and a glFinish
    AllocationCount allocations{};  // from the scene's end to the swap's start: the overlay's
};

// Reset before each pass by the code that measures it.
extern PassRecord pass;

inline double milliseconds(Clock::duration span) { return std::chrono::duration<double, std::milli>(span).count(); }
