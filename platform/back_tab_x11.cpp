// Shift+Tab watched on a display connection of its own (X11).
#include "back_tab.h"

#include <GL/glx.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>

namespace {

Display* display = nullptr;  // the watching connection; null until watching, or where none could be opened

// Whether the event is a press of the Tab key with Shift held.
bool isBackTab(XEvent& event) {
    return event.type == KeyPress && (event.xkey.state & ShiftMask) != 0 && XLookupKeysym(&event.xkey, 0) == XK_Tab;
}

}  // namespace

void watchBackTab() {
    Display* glut = glXGetCurrentDisplay();
    const GLXDrawable window = glXGetCurrentDrawable();
    if (display || !glut || !window) return;
    display = XOpenDisplay(DisplayString(glut));
    if (!display) return;
    // Several clients may select key events on one window; freeglut keeps getting its own.
    XSelectInput(display, window, KeyPressMask);
    XFlush(display);
}

int takeBackTabs() {
    int count = 0;
    while (display && XPending(display) > 0) {
        XEvent event;
        XNextEvent(display, &event);
        count += isBackTab(event);
    }
    return count;
}
