// The GLUT window, its frame loop, the overlay measures and the application's hook slots.
#pragma once

#include "api.h"

#include <GL/gl.h>

// Window size in pixels as last given to reshapeFrame (0 until the first reshape).
ZVK_API extern int& windowWidth;
ZVK_API extern int& windowHeight;
// One glyph cell in view units: 16 * textScale / min(windowWidth, windowHeight).
ZVK_API extern float& cellSize;
// Screen pixels a font pixel spans on each axis, 1 to 4 (1 unless set): 2 or 3 keep text readable on dense screens.
ZVK_API extern const int& textScale;
// Period of the self-re-arming timer, in milliseconds.
ZVK_API extern int& timerPeriod;

// Application hooks; a null slot is skipped.
ZVK_API extern void (*&displayHook)();
ZVK_API extern void (*&timerHook)(int value);
ZVK_API extern void (*&reshapeHook)(int width, int height);
ZVK_API extern void (*&keyboardHook)(unsigned char key, int x, int y);
ZVK_API extern void (*&specialHook)(int key, int x, int y);
// Every mouse event, wheel notches included, and every passive motion, after the controls, in window pixels.
ZVK_API extern void (*&mouseHook)(int button, int state, int x, int y);
ZVK_API extern void (*&passiveMotionHook)(int x, int y);
// Called last in the display pass, after the overlay, just before the buffers are swapped (a screenshot, a cursor).
ZVK_API extern void (*&swapHook)();

ZVK_API void initFrame(const char* title, int* argc, char** argv);
[[noreturn]] ZVK_API void runFrame();
ZVK_API void setLight(GLenum light, const float* position, const float* colour);
// Sets textScale, kept within 1 to 4, and the cell size that follows from it.
ZVK_API void setTextScale(int scale);

// GLUT callbacks.
ZVK_API void displayFrame();
ZVK_API void tickFrame(int value);
ZVK_API void reshapeFrame(int width, int height);
