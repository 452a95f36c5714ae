// GLUT's input callbacks turned into input events for the controls, then handed to the application's hooks, which
// may ask whether a control took the event.
#include <GL/glut.h>
#include <zvk/frame/frame.h>
#include <zvk/widgets/input.h>

#include "../platform/back_tab.h"
#include "callbacks.h"

namespace {

// Each call of route overwrites this, and nothing here clears it afterwards, so it keeps the
// answer for the last event routed.
bool took = false;  // whether the event being routed reached a control; what overlayTookEvent() answers

bool isWheel(int button) { return button == wheelUpButton || button == wheelDownButton; }

// Routes the event and tells whether the application's hooks see it.
bool route(const InputEvent& event) {
    // The outcome's two flags are separate: took is stored for overlayTookEvent, while forProgram
    // goes back to the caller, and the key routines use it to gate their hooks.
    const InputOutcome outcome = routeInput(event);
    took = outcome.took;
    return outcome.forProgram;
}

}  // namespace

// The Shift+Tabs that GLUT did not deliver, routed before the event that comes after them.
void routeBackTabs() {
    // The count is taken once, before the loop, and zero skips it. The result of route is dropped,
    // so no hook hears of a back tab.
    for (int n = takeBackTabs(); n > 0; --n) {
        InputEvent event;
        event.kind = InputEvent::Kind::backTab;
        event.modifiers.shift = true;
        route(event);
    }
}

namespace {

InputEvent keyEvent(InputEvent::Kind kind, int key, int x, int y, Modifiers modifiers) {
    InputEvent event;
    event.kind = kind;
    event.key = key;
    event.x = x;
    event.y = y;
    // The event carries the position twice: x and y in window pixels, at in view coordinates.
    event.at = pixelToView(x, y);
    event.modifiers = modifiers;
    return event;
}

// Here at comes from the caller and is not derived from x and y, so deliverMouse can pass on a
// view point of its own. Fields not set here keep InputEvent's defaults.
InputEvent pointerEvent(InputEvent::Kind kind, ViewPoint at, int x, int y) {
    InputEvent event;
    event.kind = kind;
    event.at = at;
    event.x = x;
    event.y = y;
    return event;
}

}  // namespace

bool overlayTookEvent() { return took; }

// GLUT answers glutGetModifiers only during a keyboard, special or mouse callback. With Shift and
// Alt held the mask is 1 | 4 = 5, giving {true, false, true}.
Modifiers heldModifiers() {
    const int held = glutGetModifiers();
    return {(held & GLUT_ACTIVE_SHIFT) != 0, (held & GLUT_ACTIVE_CTRL) != 0, (held & GLUT_ACTIVE_ALT) != 0};
}

void routeKeyboard(unsigned char key, int x, int y, Modifiers modifiers) {
    routeBackTabs();
    // route stands first in the condition so that the controls get the key even when no hook is
    // set.
    if (route(keyEvent(InputEvent::Kind::key, key, x, y, modifiers)) && keyboardHook) keyboardHook(key, x, y);
    afterCallback();
}

void routeKeyboardUp(unsigned char key, int x, int y, Modifiers modifiers) {
    routeBackTabs();
    if (route(keyEvent(InputEvent::Kind::keyUp, key, x, y, modifiers)) && keyboardUpHook) keyboardUpHook(key, x, y);
    afterCallback();
}

void routeSpecial(int key, int x, int y, Modifiers modifiers) {
    routeBackTabs();
    if (route(keyEvent(InputEvent::Kind::specialKey, key, x, y, modifiers)) && specialHook) specialHook(key, x, y);
    afterCallback();
}

void routeSpecialUp(int key, int x, int y, Modifiers modifiers) {
    routeBackTabs();
    if (route(keyEvent(InputEvent::Kind::specialKeyUp, key, x, y, modifiers)) && specialUpHook) specialUpHook(key, x, y);
    afterCallback();
}

// Only routes the event: back tabs, mouseHook and afterCallback are left to the caller.
void deliverMouse(int button, int state, ViewPoint at, int px, int py, Modifiers modifiers) {
    InputEvent event = pointerEvent(InputEvent::Kind::button, at, px, py);
    event.button = button;
    event.state = state;
    event.modifiers = modifiers;
    route(event);
}

void routeMouse(int button, int state, int px, int py, Modifiers modifiers) {
    routeBackTabs();
    if (isWheel(button)) {
        InputEvent event = pointerEvent(InputEvent::Kind::wheel, pixelToView(px, py), px, py);
        event.state = state;
        // Button 4 gives 1 and button 3 gives -1, on the press and the release alike; state tells
        // the two apart.
        event.lines = button == wheelDownButton ? 1 : -1;
        event.modifiers = modifiers;
        route(event);
    } else {
        deliverMouse(button, state, pixelToView(px, py), px, py, modifiers);
    }
    // Unlike the key hooks, this one runs whatever route returned.
    if (mouseHook) mouseHook(button, state, px, py);
    afterCallback();
}

// Motion leaves pending back tabs waiting and sets no modifiers on its event.
void routeMotion(int px, int py) {
    route(pointerEvent(InputEvent::Kind::drag, pixelToView(px, py), px, py));
    if (motionHook) motionHook(px, py);
    afterCallback();
}

void routePassiveMotion(int px, int py) {
    route(pointerEvent(InputEvent::Kind::hover, pixelToView(px, py), px, py));
    if (passiveMotionHook) passiveMotionHook(px, py);
    afterCallback();
}
