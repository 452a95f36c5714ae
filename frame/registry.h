// The registry of all controls, focus and highlight, and the routing of GLUT input to the controls.
#pragma once

#include "api.h"

#include <functional>
#include <list>
#include <vector>

class Widget;

struct WidgetRegistry {
    std::list<Widget*> widgets;                         // every control, in registration order; null while a removed one awaits the end of a walk
    unsigned count = 0;                                 // number of registered controls
    std::list<Widget*>::iterator focus = widgets.end(); // receives key events; end() while no control can take them
    Widget* hovered = nullptr;                          // drawn highlighted; null until motion or Tab sets it
    std::vector<const Widget*> hidden;                  // controls hidden by setShown, in no order
    int walking = 0;                                    // walks over the widgets under way; removal leaves a null behind meanwhile
};

ZVK_API extern WidgetRegistry& widgetRegistry;

ZVK_API bool registerWidget(Widget* widget);
// Takes a control out, at any moment: routing and drawing never reach it again.
ZVK_API void unregisterWidget(Widget* widget);

// A hidden control is not drawn, hit, hovered, focused by Tab or given keys; a focused one passes the focus on.
ZVK_API void setShown(Widget* widget, bool shown);
ZVK_API bool isShown(const Widget* widget);

// Calls visit for every shown control in registration order; visit may remove or hide any control.
ZVK_API void forEachShownWidget(const std::function<void(Widget&)>& visit);

// The last-registered shown control whose rectangle contains the window pixel, or null.
ZVK_API Widget* controlAt(int px, int py);
// Whether keys go into a text input: the focused control is a shown TextInput.
ZVK_API bool keysGoToTextInput();

// freeglut reports a wheel notch as a press and a release of these buttons.
constexpr int wheelUpButton = 3;
constexpr int wheelDownButton = 4;

struct ViewPoint {
    float x;
    float y;
};
ZVK_API ViewPoint pixelToView(int px, int py);
ZVK_API bool hitRect(float x, float y, float left, float top, float width, float height);

// GLUT callbacks.
ZVK_API void routeKeyboard(unsigned char key, int x, int y);
ZVK_API void routeSpecial(int key, int x, int y);
ZVK_API void routeMouse(int button, int state, int px, int py);
ZVK_API void routePassiveMotion(int px, int py);
