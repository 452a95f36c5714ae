// What a program may ask of the registry of controls: showing and hiding them, and what the overlay took.
#pragma once

#include "../api.h"

class Widget;

// A hidden control is not drawn, hit, hovered, focused by Tab or given keys; a focused one passes the focus on.
ZVK_API void setShown(Widget* widget, bool shown);
ZVK_API bool isShown(const Widget* widget);

// The last-registered shown control whose rectangle contains the window pixel, or null.
ZVK_API Widget* controlAt(int px, int py);
// Whether keys go into a text input: the focused control is a shown control that takes typing.
ZVK_API bool keysGoToTextInput();
