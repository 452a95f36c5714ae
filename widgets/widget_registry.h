// The registry of all controls: drawing order, focus, highlight, the hidden ones, the panels' children and the
// modal panels, and the walk over them.
#pragma once

#include <zvk/view/view.h>
#include <zvk/widgets/registry.h>

#include <functional>
#include <list>
#include <vector>

#include "../zvk_internal.h"

using Position = std::list<Widget*>::iterator;

// A child of a panel (the panel as a control).
struct Link {
    Widget* child;
    Widget* panel;
};

// A shown modal panel, and the control that had the focus before it was shown.
struct Modal {
    Widget* panel;
    Widget* focusBefore;
};

struct WidgetRegistry {
    // Every control in drawing order: registration order, each panel's children after it, the shown modal
    // panels last; null while a removed one awaits the end of a walk.
    std::list<Widget*> widgets;
    unsigned count = 0;                    // number of registered controls
    Position focus = widgets.end();        // receives key events; end() while no control can take them
    Widget* hovered = nullptr;             // drawn highlighted; null until motion or Tab sets it
    std::vector<const Widget*> hidden;     // controls hidden by setShown, in no order
    std::vector<const Widget*> disabled;   // controls disabled by setEnabled, in no order
    int walking = 0;                       // walks over the widgets under way; removal leaves a null behind meanwhile
    Position claim = widgets.end();        // modern rules: the first control registered while none had the focus
    Widget* captured = nullptr;            // modern rules: the control a press went to, until that button's release
    int captureButton = 0;                 // the button that pressed it
    bool shiftHeld = false;                // whether Shift is held in the key being routed
    std::vector<Link> links;               // every panel's children, in the order of adding
    std::vector<const Widget*> modalPanels; // the panels set modal, shown or not
    std::vector<Modal> modals;             // the shown modal panels, the one on top last
};

ZVK_INTERNAL extern WidgetRegistry& widgetRegistry;

ZVK_INTERNAL bool registerWidget(Widget* widget);
// Takes a control out, at any moment: routing and drawing never reach it again.
ZVK_INTERNAL void unregisterWidget(Widget* widget);

// Calls visit for every shown control in drawing order; visit may remove or hide any control.
ZVK_INTERNAL void forEachShownControl(const std::function<void(Widget&)>& visit);

// The registry's position of a control; end() for one that is not registered.
Position positionOf(const Widget* widget);

// The panel a control is a child of, or null.
Widget* parentOf(const Widget* widget);
// Whether the control is `ancestor` or lies inside it, through panels.
bool isWithin(const Widget* widget, const Widget* ancestor);
// A control that drawing may reach: not removed, and neither it nor a panel it lies in hidden.
bool usable(const Widget* widget);
// A control that input may reach: usable, enabled, and inside the modal panel on top, if one is shown.
ZVK_INTERNAL bool reachable(const Widget* widget);
// A control the focus may rest on under the rules in force.
bool focusable(const Widget* widget);
// The shown modal panel on top, or null.
Widget* activeModal();

// The topmost control that input may reach whose rectangle contains the view point, or null.
Widget* controlAtView(ViewPoint p);
// Whether a shown control, one that input may not reach (disabled, or under a modal panel) included, covers the point.
bool controlShownAt(ViewPoint p);

// Tab and Shift+Tab: the focus and the highlight move to the next or the previous control that can take the focus,
// cyclically; nothing when there is none.
void focusNextControl();
void focusPreviousControl();
// A press under the modern rules: the control under the pointer takes the focus if it takes keys, else none has it.
void focusByPress(Widget* under);
// Puts the focus where the rules in force allow it, after a switch of the rules; the capture ends.
void settleRegistry();
// Resolves a pending claim of the focus (modern rules).
void settleClaim();
// The first control from `from` on (before it, going back) that can take the focus, `from` itself last; end() if
// none can.
Position nextFocusable(Position from, bool back = false);
// After a change that may have made controls unusable: the focus, highlight and capture leave them.
void dropUnusable();

// A modal panel was shown or made modal (it goes on top and takes the focus), or hidden, made modeless or
// removed (the focus goes back).
void raiseModal(Widget* panel);
void lowerModal(Widget* panel);

// A removed control is no child of a panel, no modal panel, and no longer remembered as having had the focus.
void forgetInPanels(const Widget* widget);

// Makes the control the panel's last child: it moves, with its own children, to the end of the panel's children in
// drawing order.
void linkChild(Widget* child, Widget* panel);

// The placements: controls placed by the window's edges, by fractions of a panel's inner area or in its rows.
// Applies them where the view or a placement changed since the last time.
ZVK_INTERNAL void placeControls();
// Forgets a removed control's placement.
void forgetPlacement(const Widget* widget);
