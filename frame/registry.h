// The registry of all controls, focus and highlight, and the routing of GLUT input to the controls.
#pragma once

#include "api.h"

#include <list>

class Widget;

struct WidgetRegistry {
    std::list<Widget*> widgets;                        // every control, in registration order
    unsigned count = 0;                                // number of registered controls
    std::list<Widget*>::iterator focus = widgets.end(); // receives key events; end() until the first registration
    Widget* hovered = nullptr;                         // drawn highlighted; null until motion or Tab sets it
};

ZVK_API extern WidgetRegistry& widgetRegistry;

ZVK_API bool registerWidget(Widget* widget);
// Takes a control out again; only a control destroyed before the end of the process needs it.
ZVK_API void unregisterWidget(Widget* widget);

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
