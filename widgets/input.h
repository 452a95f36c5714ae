// The input unit's side that the registry and the controls call: the focus, the highlight and the capture follow
// what happens to the controls, under the input rules in force.
#pragma once

#include "../zvk_internal.h"
#include <zvk/widgets/input.h>

#include "control_record.h"

// A control was registered: under the classic rules the focus goes to the first control that can take it; under
// the modern ones the first control registered while none has the focus takes it once it is whole.
void controlRegistered(Widget* widget);
// A control is being removed (its slot is empty, its record still there): the focus, highlight, capture and claim
// leave it.
void forgetControl(Widget* widget, Position at);
// Resolves a pending claim of the focus (modern rules).
void settleClaim();
// After a change that may have made controls unreachable: the focus, highlight and capture leave them.
void dropUnusable();
// A control shown: it takes the focus if no control has it and it can.
void focusIfNone(Widget* widget);
// A modal panel raised: the focus goes to its first control that takes keys, or to none.
void focusFirstInside(Widget* panel);
// A modal panel lowered from the top: the focus goes back to the control that had it, if that can take it.
void focusBack(Widget* before);
// After a switch of the rules: the focus is put where the new rules allow it, the capture ends, and, where the
// rules changed, every control hears of it.
void rulesSwitched(bool changed);

// Where input goes: the focus, the highlight, the capture and the event being routed.
struct InputState {
    Widget* focus = nullptr;               // receives key events; null while no control can take them
    Widget* claim = nullptr;               // modern rules: the first control registered while none had the focus
    Widget* hovered = nullptr;             // drawn highlighted; null until motion or Tab sets it
    Widget* captured = nullptr;            // modern rules: the control a press went to, until that button's release
    int captureButton = 0;                 // the button that pressed it
    unsigned layerButtons = 0;             // a bit for each button whose press a layer over the controls took
    // Whether Tab's press came before its release. freeglut on X11 turns a Tab pressed with Shift (ISO_Left_Tab) into
    // no event, so a Tab release without its press is a Shift+Tab; on Windows the press comes, with Shift held.
    bool tabPressed = false;
    const InputEvent* routed = nullptr;    // the event being routed
};

// What the rules in force make of a key to a focused control: whether it presses it (Space, and under the modern rules
// Enter too), and whether a change a key makes calls back.
bool pressesFocused(unsigned char key);
bool keyChangesCallBack();
// Whether a line break in a control's text ends a line.
bool linesBreak();
// Whether a control draws only what fits inside its own rectangle.
bool drawInside();
// Whether the focus shows on every control alike, as an outline, and a list's choice steadily rather than blinking.
bool focusOutlined();

// Inside the routing of a button's press, the control holds the pointer, under either rules: motion with the button
// held reaches it (onDrag) until that button's release, which reaches it too.
void holdPointer(Widget* widget);

// The input state as it is, for checks; the highlighted control, or null, which tests set.
ZVK_INTERNAL const InputState& inputState();
ZVK_INTERNAL Widget* hoveredControl();
ZVK_INTERNAL void setHovered(Widget* widget);
