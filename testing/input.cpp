// Input through the frame's GLUT adapters, as GLUT would deliver it, with a pointer that moves as a person's does.
#include <zvk/testing.h>

#include <GL/glut.h>
#include <zvk/frame/frame.h>
#include <zvk/text/cp1251.h>

#include "frame/callbacks.h"

namespace zvk::testing {

namespace {

// The pointer: where it is (outside the window at first) and the buttons it holds, one bit each.
struct Pointer {
    int x = -1, y = -1;
    unsigned held = 0;
} pointer;

// The pointer's bit for a button (none for a number past them).
unsigned bitOf(int button) { return button >= 0 && button < 32 ? 1u << button : 0; }

// Moves the pointer to the pixel first unless it is there.
void goTo(int x, int y) {
    if (x != pointer.x || y != pointer.y) moveTo(x, y);
}

}  // namespace

void moveTo(int x, int y) {
    pointer.x = x;
    pointer.y = y;
    if (pointer.held) routeMotion(x, y);
    else routePassiveMotion(x, y);
}

void press(int x, int y, int button, Modifiers modifiers) {
    goTo(x, y);
    pointer.held |= bitOf(button);
    routeMouse(button, GLUT_DOWN, x, y, modifiers);
}

void release(int x, int y, int button, Modifiers modifiers) {
    goTo(x, y);
    pointer.held &= ~bitOf(button);
    routeMouse(button, GLUT_UP, x, y, modifiers);
}

void clickAt(int x, int y, int button, Modifiers modifiers) {
    press(x, y, button, modifiers);
    release(x, y, button, modifiers);
}

void click(const Widget* control, Modifiers modifiers) {
    const PixelRect r = pixelRect(control);
    clickAt(r.x + r.width / 2, r.y + r.height / 2, GLUT_LEFT_BUTTON, modifiers);
}

// Each notch is a press and a release of the wheel's button, as freeglut reports it.
void wheel(int notches, int x, int y, Modifiers modifiers) {
    goTo(x, y);
    const int button = notches > 0 ? wheelDownButton : wheelUpButton;
    for (int n = notches > 0 ? notches : -notches; n > 0; --n) {
        routeMouse(button, GLUT_DOWN, x, y, modifiers);
        routeMouse(button, GLUT_UP, x, y, modifiers);
    }
}

void keyChar(unsigned char byte, Modifiers modifiers) {
    routeKeyboard(byte, pointer.x, pointer.y, modifiers);
    routeKeyboardUp(byte, pointer.x, pointer.y, modifiers);
}

void key(int glutSpecialKey, Modifiers modifiers) {
    routeSpecial(glutSpecialKey, pointer.x, pointer.y, modifiers);
    routeSpecialUp(glutSpecialKey, pointer.x, pointer.y, modifiers);
}

void type(const std::string& utf8) {
    for (const char byte : toWindows1251(utf8)) keyChar(byte == '\n' ? 13 : static_cast<unsigned char>(byte));
}

}  // namespace zvk::testing
