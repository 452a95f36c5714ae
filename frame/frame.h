// The GLUT window, its frame loop, the overlay measures and the application's hook slots.
#pragma once

#include <GL/gl.h>

// Window size in pixels as last given to reshapeFrame (0 until the first reshape).
extern int windowWidth;
extern int windowHeight;
// One 8-pixel glyph cell in view units: 16 / min(windowWidth, windowHeight).
extern float cellSize;
// Period of the self-re-arming timer, in milliseconds.
extern int timerPeriod;

// Application hooks; a null slot is skipped.
extern void (*displayHook)();
extern void (*timerHook)(int value);
extern void (*reshapeHook)(int width, int height);
extern void (*keyboardHook)(unsigned char key, int x, int y);
extern void (*specialHook)(int key, int x, int y);

void initFrame(const char* title, int* argc, char** argv);
[[noreturn]] void runFrame();
void setLight(GLenum light, const float* position, const float* colour);

// GLUT callbacks.
void displayFrame();
void tickFrame(int value);
void reshapeFrame(int width, int height);
