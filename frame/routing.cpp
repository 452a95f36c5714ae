// The routing of GLUT input: Tab moves the focus, keys go to the focused control, presses to the controls under
// the pointer, passive motion moves the highlight; then the application's hooks.
#include <GL/glut.h>
#include <zvk/frame/frame.h>
#include <zvk/widgets/widget.h>

#include "../widgets/widget_registry.h"
#include "callbacks.h"

namespace {

bool isWheel(int button) { return button == wheelUpButton || button == wheelDownButton; }

}  // namespace

void routeKeyboard(unsigned char key, int x, int y) {
    if (key == '\t') return focusNextControl();
    if (Widget* focused = focusedControl()) focused->onKey(key, x, y);
    if (keyboardHook) keyboardHook(key, x, y);
}

void routeSpecial(int key, int x, int y) {
    if (Widget* focused = focusedControl()) focused->onSpecialKey(key, x, y);
    if (specialHook) specialHook(key, x, y);
}

void deliverMouse(int button, int state, ViewPoint at) {
    struct MouseEvent {
        int button, state;
        ViewPoint at;
    } event{button, state, at};
    forEachShownControl([&event](Widget& widget) {
        if (widget.contains(event.at)) widget.onMouse(event.button, event.state, event.at.x, event.at.y);
    });
}

void routeMouse(int button, int state, int px, int py) {
    if (!isWheel(button)) {
        deliverMouse(button, state, pixelToView(px, py));
    } else if (state == GLUT_DOWN) {
        // A notch scrolls the control under the pointer on its press; it is never a click.
        if (Widget* under = controlAt(px, py)) under->onWheel(button == wheelDownButton ? 1 : -1);
    }
    if (mouseHook) mouseHook(button, state, px, py);
}

void routePassiveMotion(int px, int py) {
    if (Widget* under = controlAt(px, py)) widgetRegistry.hovered = under;
    if (passiveMotionHook) passiveMotionHook(px, py);
}
