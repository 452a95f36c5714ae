// Input as the controls receive it: one event value for every kind of input, and the one entry that routes it to
// the controls under the input rules in force (registry.h).
#pragma once

#include "../api.h"
#include "../view/view.h"

// The modifier keys held during an event.
struct Modifiers {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
};

struct InputEvent {
    enum class Kind {
        button,        // a mouse button (not the wheel) pressed or released
        wheel,         // a wheel notch, which arrives as a press and a release
        drag,          // motion with a button held
        hover,         // motion with no button held
        key,           // a key's byte
        keyUp,         // a key's byte released
        specialKey,    // a special key (GLUT_KEY_*)
        specialKeyUp,  // a special key released
        backTab,       // a Tab pressed with Shift held that GLUT itself did not deliver (X11 drops it)
    };
    Kind kind = Kind::hover;
    int button = 0;      // button: GLUT's button number
    int state = 0;       // button and wheel: GLUT_DOWN or GLUT_UP
    int lines = 0;       // wheel: 1 a line down (the next line comes first), -1 a line up
    ViewPoint at = {};   // the pointer in view units
    int x = 0, y = 0;    // the pointer in window pixels, as GLUT gave them
    int key = 0;         // key and keyUp: the byte; specialKey and specialKeyUp: GLUT's code
    Modifiers modifiers;
};

struct InputOutcome {
    bool took;        // a control took the event, or the overlay kept it from the scene (overlayTookEvent())
    bool forProgram;  // the program's hooks see it too (Tab, which moves the focus, is the toolkit's alone)
};

// Routes the event to the controls: Tab moves the focus, keys go to the focused control, presses to the controls
// under the pointer, motion moves the highlight. Decides `took` before any control's callback runs.
ZVK_API InputOutcome routeInput(const InputEvent& event);
// Inside a control's input operation, the event being routed (its modifiers); null outside routing.
ZVK_API const InputEvent* routedEvent();
