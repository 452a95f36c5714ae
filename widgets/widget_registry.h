// The registry of all controls: registration order, focus, highlight and the hidden ones, and the walk over them.
#pragma once

#include <zvk/view/view.h>
#include <zvk/widgets/registry.h>

#include <functional>
#include <list>
#include <vector>

#include "../zvk_internal.h"

struct WidgetRegistry {
    std::list<Widget*> widgets;                         // every control, in registration order; null while a removed one awaits the end of a walk
    unsigned count = 0;                                 // number of registered controls
    std::list<Widget*>::iterator focus = widgets.end(); // receives key events; end() while no control can take them
    Widget* hovered = nullptr;                          // drawn highlighted; null until motion or Tab sets it
    std::vector<const Widget*> hidden;                  // controls hidden by setShown, in no order
    int walking = 0;                                    // walks over the widgets under way; removal leaves a null behind meanwhile
    std::list<Widget*>::iterator claim = widgets.end(); // modern rules: the first control registered while none had the focus
    Widget* captured = nullptr;                         // modern rules: the control a press went to, until that button's release
    int captureButton = 0;                              // the button that pressed it
};

ZVK_INTERNAL extern WidgetRegistry& widgetRegistry;

ZVK_INTERNAL bool registerWidget(Widget* widget);
// Takes a control out, at any moment: routing and drawing never reach it again.
ZVK_INTERNAL void unregisterWidget(Widget* widget);

// Calls visit for every shown control in registration order; visit may remove or hide any control.
ZVK_INTERNAL void forEachShownControl(const std::function<void(Widget&)>& visit);

// Tab and Shift+Tab: the focus and the highlight move to the next or the previous control that can take the focus,
// cyclically; nothing when there is none.
void focusNextControl();
void focusPreviousControl();
// A press under the modern rules: the control under the pointer takes the focus if it takes keys, else none has it.
void focusByPress(Widget* under);
// Puts the focus where the rules in force allow it, after a switch of the rules; the capture ends.
void settleRegistry();
// The last-registered shown control whose rectangle contains the view point, or null.
Widget* controlAtView(ViewPoint p);
