// The GL test programs' window: a private X server and the toolkit's window, 800x600 at the screen's corner.
#pragma once

#include <functional>
#include <initializer_list>

#include <gtest/gtest.h>

#include "pixels.h"
#include "frame/callbacks.h"

// The back buffer of the window now (before any swap).
Image readBackBuffer();

// Runs displayFrame and returns the back buffer as it was just before the swap.
Image displayAndCapture();

// Number of display passes that reached their buffer swap so far (counted by the frame's swapHook).
int swapCount();

// Processes GLUT events (the timer included) until done() holds; false if it still fails after 10 s.
bool pumpUntil(const std::function<bool()>& done);

// Resizes the real window and waits for its reshape; false if the platform keeps it at another size (a window too
// small for Windows).
bool resizeTestWindow(int width, int height);

class Widget;

// Draws the control once with the cell size of each shorter window side and checks each time that the current
// colour comes back as it was.
testing::AssertionResult drawKeepsColour(Widget& control, std::initializer_list<int> shorterSides);
