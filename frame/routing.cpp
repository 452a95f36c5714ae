// The routing of GLUT input: Tab moves the focus, keys go to the focused control, presses to the controls under
// the pointer (all of them, or under the modern rules the topmost one, which holds the pointer until the release),
// motion moves the highlight; then the application's hooks, which may ask whether a control took the event.
#include <GL/glut.h>
#include <zvk/frame/frame.h>
#include <zvk/widgets/widget.h>

#include "../widgets/input_rules.h"
#include "../widgets/widget_registry.h"
#include "callbacks.h"

namespace {

bool took = false;              // whether the event being routed reached a control; what overlayTookEvent() answers
// Whether Tab's press came before its release. freeglut on X11 turns a Tab pressed with Shift (ISO_Left_Tab) into
// no event, so a Tab release without its press is a Shift+Tab; on Windows the press comes, with Shift held.
bool tabPressed = false;

bool isWheel(int button) { return button == wheelUpButton || button == wheelDownButton; }

// Whether the pointer's event at the point reached a control, or the overlay kept it from the scene: a shown modal
// panel, or a control there that input may not reach (a disabled one).
bool pointerTaken(const Widget* target, ViewPoint at) {
    return target != nullptr || activeModal() != nullptr || controlShownAt(at);
}

// Classic: every shown control under the point that input may reach.
void deliverToAll(int button, int state, ViewPoint at) {
    struct MouseEvent {
        int button, state;
        ViewPoint at;
    } event{button, state, at};
    took = pointerTaken(controlAtView(at), at);
    forEachShownControl([&event](Widget& widget) {
        if (reachable(&widget) && widget.contains(event.at))
            widget.onMouse(event.button, event.state, event.at.x, event.at.y);
    });
}

// Modern: a press to the topmost control under the point, which then holds the pointer; the release of that button
// to the control that holds it, wherever the point is.
void deliverToTopmost(int button, int state, ViewPoint at) {
    WidgetRegistry& registry = widgetRegistry;
    Widget* target = nullptr;
    if (state == GLUT_DOWN) {
        target = controlAtView(at);
        // Under a modal panel only a press on a control of its own that takes keys moves the focus.
        if (rules().pressFocuses && (!activeModal() || focusable(target))) focusByPress(target);
        registry.captured = target;
        registry.captureButton = button;
    } else if (registry.captured && registry.captureButton == button) {
        target = registry.captured;
        registry.captured = nullptr;
    }
    took = pointerTaken(target, at);
    if (target) target->onMouse(button, state, at.x, at.y);
}

}  // namespace

bool overlayTookEvent() { return took; }

void routeKeyboard(unsigned char key, int x, int y, bool shift) {
    widgetRegistry.shiftHeld = shift;
    if (key == '\t') {
        took = true;
        tabPressed = true;
        return shift && rules().shiftTabGoesBack ? focusPreviousControl() : focusNextControl();
    }
    Widget* focused = focusedControl();
    took = focused != nullptr;
    if (focused) focused->onKey(key, x, y);
    if (keyboardHook) keyboardHook(key, x, y);
}

void routeKeyboardUp(unsigned char key, int x, int y) {
    took = false;
    if (key == '\t') {
        if (!tabPressed && rules().shiftTabGoesBack) focusPreviousControl();
        tabPressed = false;
        return;
    }
    if (keyboardUpHook) keyboardUpHook(key, x, y);
}

void routeSpecial(int key, int x, int y, bool shift) {
    widgetRegistry.shiftHeld = shift;
    Widget* focused = focusedControl();
    took = focused != nullptr;
    if (focused) focused->onSpecialKey(key, x, y);
    if (specialHook) specialHook(key, x, y);
}

void routeSpecialUp(int key, int x, int y) {
    took = false;
    if (specialUpHook) specialUpHook(key, x, y);
}

void deliverMouse(int button, int state, ViewPoint at) {
    if (rules().pressGoesToTopmost) return deliverToTopmost(button, state, at);
    deliverToAll(button, state, at);
}

void routeMouse(int button, int state, int px, int py) {
    if (!isWheel(button)) {
        deliverMouse(button, state, pixelToView(px, py));
    } else {
        // A notch scrolls the control under the pointer on its press; it is never a click.
        Widget* under = controlAt(px, py);
        took = pointerTaken(under, pixelToView(px, py));
        if (under && state == GLUT_DOWN) under->onWheel(button == wheelDownButton ? 1 : -1);
    }
    if (mouseHook) mouseHook(button, state, px, py);
}

void routeMotion(int px, int py) {
    placeControls();
    Widget* holder = widgetRegistry.captured;
    const ViewPoint at = pixelToView(px, py);
    took = pointerTaken(holder, at);
    if (holder) holder->onDrag(at.x, at.y);
    if (motionHook) motionHook(px, py);
}

void routePassiveMotion(int px, int py) {
    Widget* under = controlAt(px, py);
    took = pointerTaken(under, pixelToView(px, py));
    if (under || rules().hoverFollowsPointer) widgetRegistry.hovered = under;
    if (passiveMotionHook) passiveMotionHook(px, py);
}
