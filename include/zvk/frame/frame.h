// The GLUT window, its frame loop and the application's hook slots.
#pragma once

#include "../view/view.h"

// Period of the self-re-arming timer, in milliseconds.
ZVK_API extern int& timerPeriod;

// When frames are drawn. continuous, the default: every timer tick draws one. onDemand: a frame is drawn only when
// something can have changed what is drawn: an input event, a toolkit call that changes a control, a reshape or an
// expose, requestRedraw() (view.h), and the focused text field's caret blinking, twice a second. Under onDemand the
// timer runs only while timerHook is set (its ticks draw nothing of themselves) or the clipboard holds a copy that
// other programs may ask for.
enum class RedrawMode { continuous, onDemand };
ZVK_API void setRedrawMode(RedrawMode mode);
ZVK_API RedrawMode redrawMode();

// Application hooks; a null slot is skipped.
ZVK_API extern void (*&displayHook)();
ZVK_API extern void (*&timerHook)(int value);
ZVK_API extern void (*&reshapeHook)(int width, int height);
ZVK_API extern void (*&keyboardHook)(unsigned char key, int x, int y);
ZVK_API extern void (*&specialHook)(int key, int x, int y);
// Key releases (Tab's aside).
ZVK_API extern void (*&keyboardUpHook)(unsigned char key, int x, int y);
ZVK_API extern void (*&specialUpHook)(int key, int x, int y);
// Every mouse event, wheel notches included, and all motion, with a button held or not, after the controls, in
// window pixels.
ZVK_API extern void (*&mouseHook)(int button, int state, int x, int y);
ZVK_API extern void (*&motionHook)(int x, int y);
ZVK_API extern void (*&passiveMotionHook)(int x, int y);
// Called last in the display pass, after the overlay, just before the buffers are swapped (a screenshot, a cursor).
ZVK_API extern void (*&swapHook)();

// freeglut reports a wheel notch as a press and a release of these buttons.
constexpr int wheelUpButton = 3;
constexpr int wheelDownButton = 4;

// Inside a hook called for an input event: whether the event reached a control (a press on one, a key to the
// focused one, motion over one or held by one), or the overlay kept it from the scene (a modal panel is shown, or
// a disabled control lies under the pointer). Decided before any control's callback runs, so it holds even when
// that callback deleted or hid the control.
ZVK_API bool overlayTookEvent();

// Registers every GLUT callback the toolkit owns: display, reshape, timer, keyboard and its release, special keys
// and their release, mouse, motion and passive motion. A program uses the hooks instead of registering them. From
// then on an exception that nobody catches writes its text ("Invalid argument") on standard error before the
// program aborts.
ZVK_API void initFrame(const char* title, int* argc, char** argv);
[[noreturn]] ZVK_API void runFrame();
