// The input unit: it alone holds the focus, the highlight, the capture and the event being routed, and it alone
// applies the input rules to them: what lies over the controls first, Tab and Shift+Tab, presses to every control
// under the pointer or to the topmost one, the claim of a new control, hover.
#include <zvk/widgets/input.h>

#include <GL/glut.h>
#include <zvk/widgets/widget.h>

#include <cstddef>
#include <iterator>

#include "input.h"
#include "input_rules.h"
#include "panel_view.h"
#include "top_layer.h"
#include "widget_registry.h"

namespace {

InputState input;  // the one input state

// The focus moves to the control, or to none; the control that had it hears that it lost it.
void focusOn(Widget* widget) {
    Widget* before = input.focus;
    input.focus = widget;
    if (before && before != widget) before->onFocusLost();
}

// A control the focus may rest on under the rules in force.
bool focusable(const Widget* widget) {
    return reachable(widget) && (!rules().focusNeedsKeys || widget->takesKeys());
}

// The first control after `from` (before it, going back) that can take the focus, cyclically, `from` itself last;
// null if none can. From null, the search starts at the first control (the last, going back).
Widget* nextFocusable(const Widget* from, bool back = false) {
    DrawingOrder& order = drawingOrder();
    if (order.empty()) return nullptr;
    Position at = from ? recordOf(from)->position : order.end();
    if (!from && !back) at = std::prev(order.end());  // so the first step lands on the first control
    for (std::size_t n = order.size(); n > 0; --n) {
        if (back) {
            at = at == order.begin() ? std::prev(order.end()) : std::prev(at);
        } else if (++at == order.end()) {
            at = order.begin();
        }
        if (focusable(*at)) return *at;
    }
    return nullptr;
}

// Tab and Shift+Tab: the focus and the highlight move to the next or the previous control that can take the focus.
void moveFocus(bool back) {
    settleClaim();
    Widget* next = nextFocusable(input.focus, back);
    if (!next) return;
    focusOn(next);
    input.hovered = next;
    if (rules().tabScrollsIntoView) scrollIntoView(next);
}

// Whether the pointer's event at the point reached a control, or the overlay kept it from the scene: a shown modal
// panel, or a control there that input may not reach (a disabled one).
bool pointerTaken(const Widget* target, ViewPoint at) {
    return target != nullptr || activeModal() != nullptr || controlShownAt(at);
}

// A press away from the focused control ends what it began with the keys, under either rules.
void pressAway(const InputEvent& e) {
    Widget* focused = input.focus;  // a claim still pending is left to the press to settle
    if (e.state == GLUT_DOWN && focused && !focused->contains(e.at)) focused->onFocusLost();
}

// The release of the button that a control holds the pointer by ends the hold; the control hears of it, if the
// release has not reached it under the pointer.
void endHold(const InputEvent& e) {
    Widget* holder = input.captured;
    if (!holder || e.state == GLUT_DOWN || input.captureButton != e.button) return;
    input.captured = nullptr;
    if (!hits(*holder, e.at)) holder->onMouse(e.button, e.state, e.at.x, e.at.y);
}

// Classic: every shown control under the point that input may reach; one of them may hold the pointer.
bool pressAll(const InputEvent& e) {
    Widget* under = controlAtView(e.at);
    const bool took = pointerTaken(under, e.at);
    if (e.state == GLUT_DOWN) raiseWindowOf(under);
    forEachShownControl([&e](Widget& widget) {
        if (reachable(&widget) && hits(widget, e.at)) widget.onMouse(e.button, e.state, e.at.x, e.at.y);
    });
    endHold(e);
    return took;
}

// Modern: a press to the topmost control under the point, which then holds the pointer; the release of that button
// to the control that holds it, wherever the point is.
bool pressTopmost(const InputEvent& e) {
    Widget* target = nullptr;
    if (e.state == GLUT_DOWN) {
        target = controlAtView(e.at);
        // Under a modal panel only a press on a control of its own that takes keys moves the focus.
        if (rules().pressFocuses && (!activeModal() || focusable(target))) {
            input.claim = nullptr;
            focusOn(focusable(target) ? target : nullptr);
        }
        input.captured = target;
        input.captureButton = e.button;
        raiseWindowOf(target);
    } else if (input.captured && input.captureButton == e.button) {
        target = input.captured;
        input.captured = nullptr;
    }
    const bool took = pointerTaken(target, e.at);
    if (target) target->onMouse(e.button, e.state, e.at.x, e.at.y);
    return took;
}

// A notch scrolls the control under the pointer on its press, or, where that one does not scroll by the wheel, the
// nearest scrolling panel it lies in; it is never a click.
bool wheel(const InputEvent& e) {
    Widget* under = controlAtView(e.at);
    const bool took = pointerTaken(under, e.at);
    Widget* scrolled = under;
    while (scrolled && !scrolled->takesWheel()) scrolled = parentOf(scrolled);
    if (!scrolled) scrolled = under;
    if (scrolled && e.state == GLUT_DOWN) scrolled->onWheel(e.lines);
    return took;
}

bool drag(const InputEvent& e) {
    Widget* holder = input.captured;
    const bool took = pointerTaken(holder, e.at);
    if (holder) holder->onDrag(e.at.x, e.at.y);
    return took;
}

bool hover(const InputEvent& e) {
    Widget* under = controlAtView(e.at);
    Widget* highlighted = under && rules().hoverNeedsKeys && !under->takesKeys() ? nullptr : under;
    if (highlighted || rules().hoverFollowsPointer) input.hovered = highlighted;
    return pointerTaken(under, e.at);
}

// A control that takes every key takes Tab too, and the keys it takes stay from the program's hooks.
InputOutcome key(const InputEvent& e) {
    Widget* focused = focusedControl();
    const bool everyKey = focused && focused->takesEveryKey();  // asked before the control hears the key
    if (e.key == '\t') input.tabPressed = true;
    if (e.key == '\t' && !everyKey) {
        moveFocus(e.modifiers.shift && rules().shiftTabGoesBack);
        return {true, false};
    }
    if (focused) focused->onKey(static_cast<unsigned char>(e.key), e.x, e.y);
    return {focused != nullptr, !everyKey};
}

InputOutcome keyUp(const InputEvent& e) {
    if (e.key != '\t') return {false, true};
    if (!input.tabPressed && rules().shiftTabGoesBack) moveFocus(true);
    input.tabPressed = false;
    return {false, false};
}

// Under the classic rules Shift+Tab is what GLUT makes of it, and this one GLUT never delivered.
InputOutcome backTab() {
    if (!rules().shiftTabGoesBack) return {false, false};
    input.tabPressed = true;  // its release, if GLUT delivers one, is this Tab's
    moveFocus(true);
    return {true, false};
}

InputOutcome specialKey(const InputEvent& e) {
    Widget* focused = focusedControl();
    const bool everyKey = focused && focused->takesEveryKey();
    if (focused) focused->onSpecialKey(e.key, e.x, e.y);
    return {focused != nullptr, !everyKey};
}

// The layers over the controls see the event first; the release of a press one of them took, and the motion with
// that button held, reach nothing either, though the layer is gone.
bool takenByLayers(const InputEvent& e) {
    const unsigned button = 1u << (e.button & 31);
    const bool release = e.kind == InputEvent::Kind::button && e.state == GLUT_UP;
    if (release && (input.layerButtons & button)) {
        input.layerButtons &= ~button;
        return true;
    }
    if (e.kind == InputEvent::Kind::drag && input.layerButtons) return true;
    if (!layersTake(e)) return false;
    if (e.kind == InputEvent::Kind::button && e.state == GLUT_DOWN) input.layerButtons |= button;
    return true;
}

// The event being routed, for the lifetime of the scope; a control's callback may route another one inside it.
class Routing {
public:
    explicit Routing(const InputEvent& event) : before(input.routed) { input.routed = &event; }
    ~Routing() { input.routed = before; }
    Routing(const Routing&) = delete;
    Routing& operator=(const Routing&) = delete;

private:
    const InputEvent* before;
};

}  // namespace

InputOutcome routeInput(const InputEvent& e) {
    const Routing routing(e);
    requestRedraw();  // whether or not a control takes it, what it does shows in the next frame
    // A key a layer takes (an open list's) is its alone, as a waiting key binder's is; the pointer's events still
    // reach the hooks, the overlay having taken them.
    if (takenByLayers(e)) return {true, e.kind != InputEvent::Kind::key && e.kind != InputEvent::Kind::specialKey};
    switch (e.kind) {
    case InputEvent::Kind::button:
        pressAway(e);
        return {rules().pressGoesToTopmost ? pressTopmost(e) : pressAll(e), true};
    case InputEvent::Kind::wheel: return {wheel(e), true};
    case InputEvent::Kind::drag: return {drag(e), true};
    case InputEvent::Kind::hover: return {hover(e), true};
    case InputEvent::Kind::key: return key(e);
    case InputEvent::Kind::keyUp: return keyUp(e);
    case InputEvent::Kind::specialKey: return specialKey(e);
    case InputEvent::Kind::specialKeyUp: break;
    case InputEvent::Kind::backTab: return backTab();
    }
    return {false, true};
}

const InputEvent* routedEvent() { return input.routed; }

bool pressesFocused(unsigned char key) { return key == ' ' || (key == '\r' && rules().enterPresses); }

bool keyChangesCallBack() { return rules().keysCallBack; }

bool linesBreak() { return rules().linesBreak; }

bool focusOutlined() { return rules().focusOutlined; }

bool drawInside() { return rules().drawInside; }

// The focus.

void controlRegistered(Widget* widget) {
    if (!rules().registrationKeeps) {
        Widget* first = drawingOrder().front();
        focusOn(focusable(first) ? first : nextFocusable(first));
    } else if (!input.focus && !input.claim) {
        input.claim = widget;
    }
}

void forgetControl(Widget* widget, Position at) {
    if (input.claim == widget) {
        const DrawingOrder& order = drawingOrder();
        while (at != order.end() && *at == nullptr) ++at;
        input.claim = at == order.end() ? nullptr : *at;
    }
    dropUnusable();
}

// Under the modern rules a control registered while none has the focus takes it once it is whole (a control's own
// constructor has run by then, so it can tell whether it takes keys): the first such control that can.
void settleClaim() {
    if (!input.claim) return;
    const DrawingOrder& order = drawingOrder();
    for (auto at = recordOf(input.claim)->position; at != order.end(); ++at) {
        if (!focusable(*at)) continue;
        focusOn(*at);
        break;
    }
    input.claim = nullptr;
}

void dropUnusable() {
    if (input.focus && !focusable(input.focus)) focusOn(nextFocusable(input.focus));
    if (!reachable(input.hovered)) input.hovered = nullptr;
    if (!reachable(input.captured)) input.captured = nullptr;
    layersDropUnusable();
}

void focusIfNone(Widget* widget) {
    if (!input.focus && focusable(widget)) focusOn(widget);
}

void focusFirstInside(Widget* panel) {
    input.claim = nullptr;
    Widget* first = nullptr;
    for (Widget* widget : drawingOrder()) {
        if (widget == panel || !reachable(widget) || !widget->takesKeys()) continue;
        first = widget;
        break;
    }
    focusOn(first);
    dropUnusable();
}

void focusBack(Widget* before) {
    if (focusable(before)) focusOn(before);
}

void rulesSwitched(bool changed) {
    if (changed)
        for (Widget* widget : drawingOrder())
            if (widget) widget->onInputRules();
    input.claim = nullptr;
    input.captured = nullptr;
    input.layerButtons = 0;
    if (!input.focus || !focusable(input.focus)) focusOn(nextFocusable(input.focus));
}

Widget* focusedControl() {
    settleClaim();
    return input.focus;
}

void setFocus(Widget* widget) {
    settleClaim();
    requestRedraw();
    if (!widget) focusOn(nullptr);
    else if (recordOf(widget) && focusable(widget)) focusOn(widget);
}

int millisecondsToChange() {
    const Widget* focused = focusedControl();
    const int own = usable(focused) ? focused->nextChangeIn() : -1, layers = layersChangeIn();
    return own < 0 || (layers >= 0 && layers < own) ? layers : own;
}

bool keysGoToTextInput() {
    const Widget* focused = focusedControl();
    return focused && focused->takesTyping();
}

Widget* hoveredControl() { return input.hovered; }

const InputState& inputState() { return input; }

void setHovered(Widget* widget) { input.hovered = widget; }

void holdPointer(Widget* widget) {
    const InputEvent* e = input.routed;
    if (!e || e->kind != InputEvent::Kind::button || e->state != GLUT_DOWN || !reachable(widget)) return;
    input.captured = widget;
    input.captureButton = e->button;
}
