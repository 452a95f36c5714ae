// The two sets of input rules as one table: what the registry and the routing do differently under each.
#pragma once

#include <zvk/widgets/registry.h>

struct RuleSet {
    bool pressFocuses;         // a press gives the focus to the control under it that takes keys, else to none
    bool focusNeedsKeys;       // the focus (by a press, Tab or registration) rests only on controls that take keys
    bool registrationKeeps;    // registering leaves the focus where it is; a new control takes it only if none has it
    bool pressGoesToTopmost;   // a press reaches only the topmost control under the pointer, which captures it
    bool hoverFollowsPointer;  // over no control, no control is highlighted
    bool shiftTabGoesBack;     // Shift+Tab moves the focus to the previous control
    bool listStartsUnchosen;   // a new list box has no selection, so nothing blinks until the player chooses
    bool fieldsEdit;           // a text input edits at a caret, with a selection and the clipboard, storing no control byte
    bool enterPresses;         // Enter presses a focused button or check box, as Space does
    bool keysCallBack;         // a change a key makes to a slider calls back, as a drag's does
    bool hoverNeedsKeys;       // the pointer highlights only a control that takes keys: never a panel or a label
    bool drawInside;           // a control draws only what fits inside its own rectangle
    bool focusOutlined;        // the focused control is outlined in the highlight colour, and a list's choice shows steadily
    bool linesBreak;           // a line break ends a line of a text view (a label shows its text up to the first one), and
                               // a following view ends with its last line in its bottom row
    bool tabScrollsIntoView;   // Tab to a control out of a scrolling panel's view scrolls the panel to show it
};

// The rules in force.
const RuleSet& rules();
