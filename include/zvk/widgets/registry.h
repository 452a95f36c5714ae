// What a program may ask of the registry of controls: showing and hiding them, and what the overlay took. The
// registry holds plain pointers to the controls, which register themselves; it never deletes one (widget.h).
#pragma once

#include "../api.h"

class Widget;

// How input reaches the controls. classic, the default: a press reaches every control under the pointer, Tab walks
// every control, and a new control takes the focus. modern: a press reaches only the topmost control, focuses it if
// it takes keys and holds the pointer until its release; Tab and Shift+Tab walk the controls that take keys; a new
// control leaves the focus where it is; hover follows the pointer.
enum class InputRules { classic, modern };
ZVK_API void setInputRules(InputRules rules);
ZVK_API InputRules inputRules();

// Gives the keys to a shown control (under the modern rules one that takes keys); null takes them from every control.
ZVK_API void setFocus(Widget* control);
// The control keys go to, or null.
ZVK_API Widget* focusedControl();

// A hidden control is not drawn, hit, hovered, focused by Tab or given keys; a focused one passes the focus on. A
// control inside a hidden panel is hidden too: isShown tells whether it and every panel it lies in are shown.
ZVK_API void setShown(Widget* widget, bool shown);
ZVK_API bool isShown(const Widget* widget);

// A disabled control is drawn dimmed and gets no mouse, no keys, no hover and no Tab; a focused one passes the focus
// on. A control inside a disabled panel is disabled too. Hidden and disabled are independent.
ZVK_API void setEnabled(Widget* widget, bool enabled);
ZVK_API bool isEnabled(const Widget* widget);

// The topmost shown control whose rectangle contains the window pixel and that input may reach (under a shown
// modal panel, only a control inside it), or null.
ZVK_API Widget* controlAt(int px, int py);
// Whether keys go into a text input: the focused control is a shown control that takes typing.
ZVK_API bool keysGoToTextInput();

// Milliseconds until the focused control changes by itself (a text field's caret blinks) or a tooltip shows, or -1
// if nothing will; under on-demand drawing the frame draws again then.
ZVK_API int millisecondsToChange();

// Each shown control's update, then their drawing over whatever the scene left, in drawing order, in one overlay
// pass that gives the scene's GL state back; the frame's display pass calls it after displayHook.
ZVK_API void drawControls();
