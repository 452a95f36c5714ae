// The GLUT callbacks that initFrame registers: the display pass, the timer, the reshape and the input, each turned
// into an input event for the controls and then handed to the application's hooks.
#pragma once

#include <zvk/view/view.h>
#include <zvk/widgets/input.h>

#include "../zvk_internal.h"

ZVK_INTERNAL void displayFrame();
ZVK_INTERNAL void tickFrame(int value);
ZVK_INTERNAL void reshapeFrame(int width, int height);

// What every tick does before its frame: the clipboard's requests answered, the Shift+Tabs GLUT dropped routed,
// and timerHook called with the value.
ZVK_INTERNAL void runTick(int value);
// The timer's first tick, from initFrame, or again when on-demand drawing needs it back.
void startTimer();
// After every GLUT callback: under on-demand drawing, a frame if one was asked for, and the timer if it is needed.
ZVK_INTERNAL void afterCallback();
// At the start and the end of each display pass: the requests it answers, and under on-demand drawing the frame
// that the pass asked for itself or that the caret's next blink needs.
void frameBegins();
void frameEnds();
// The frames drawn so far that the toolkit asked for, leaving out those the window system drew for an expose.
ZVK_INTERNAL int askedFrames();

// Routes the Shift+Tabs that GLUT did not deliver (X11), which the timer and every key and button event look for.
void routeBackTabs();

// The modifier keys GLUT reports inside its keyboard, special-key and mouse callbacks.
Modifiers heldModifiers();

// A Tab release whose press never came is a Shift+Tab, as freeglut delivers it on X11.
ZVK_INTERNAL void routeKeyboard(unsigned char key, int x, int y, Modifiers modifiers = {});
ZVK_INTERNAL void routeKeyboardUp(unsigned char key, int x, int y, Modifiers modifiers = {});
ZVK_INTERNAL void routeSpecial(int key, int x, int y, Modifiers modifiers = {});
ZVK_INTERNAL void routeSpecialUp(int key, int x, int y, Modifiers modifiers = {});
ZVK_INTERNAL void routeMouse(int button, int state, int px, int py, Modifiers modifiers = {});
ZVK_INTERNAL void routeMotion(int px, int py);
ZVK_INTERNAL void routePassiveMotion(int px, int py);

// A press or release of a mouse button (not the wheel) at a view point, delivered to the controls as routeMouse
// does, without the mouse hook.
ZVK_INTERNAL void deliverMouse(int button, int state, ViewPoint at, int px = 0, int py = 0, Modifiers modifiers = {});
