// The registry of all controls: the drawing order and the walk over it, each control's record, the panels' trees,
// what is shown, enabled and reachable, and the modal panels.
#pragma once

#include <zvk/view/view.h>
#include <zvk/widgets/registry.h>

#include <cstddef>
#include <functional>

#include "../zvk_internal.h"
#include "control_record.h"

// Gives the control a record at the end of the drawing order, before the shown modal panels, which stay on top.
void registerWidget(Widget* widget);
// Takes a control out, at any moment: routing and drawing never reach it again.
ZVK_INTERNAL void unregisterWidget(Widget* widget);

// Every registered control in drawing order (null slots while a removed one awaits the end of a walk).
ZVK_INTERNAL DrawingOrder& drawingOrder();
// The number of registered controls.
ZVK_INTERNAL std::size_t controlCount();

// Calls visit for every shown control in the drawing order as it was when the walk began; visit may remove, hide
// or move any control, and the controls registered meanwhile are left for the next walk.
ZVK_INTERNAL void forEachShownControl(const std::function<void(Widget&)>& visit);

// The record of a registered control, or null for none.
ZVK_INTERNAL ControlRecord* recordOf(const Widget* widget);
// The panel a control is a child of, or null.
ZVK_INTERNAL Widget* parentOf(const Widget* widget);
// Whether the control is `ancestor` or lies inside it, through panels.
bool isWithin(const Widget* widget, const Widget* ancestor);
// A control that drawing may reach: registered, and neither it nor a panel it lies in hidden.
bool usable(const Widget* widget);
// A control that input may reach: usable, enabled, and inside the modal panel on top, if one is shown.
ZVK_INTERNAL bool reachable(const Widget* widget);
// The shown modal panel on top, or null.
Widget* activeModal();

// The scrolling panel the control lies in nearest, or null; found with what the registry derives from the tree.
Panel* scrollingPanelOf(const Widget* widget);
// Whether the control's rectangle holds the point where the scrolling panels it lies in show it.
bool hits(const Widget& widget, ViewPoint p);
// The topmost control that input may reach whose rectangle contains the view point, or null.
Widget* controlAtView(ViewPoint p);
// Whether a shown control, one that input may not reach (disabled, or under a modal panel) included, covers the point.
bool controlShownAt(ViewPoint p);

// A change of the tree (a control shown, hidden, enabled, disabled, moved, made modal or removed): what was derived
// from it is computed again when next asked.
void treeChanged();
// Changes with every change of the tree.
unsigned treeStamp();

// Makes the control the last child of the parent (a panel, or tabs' page): it moves, with its own children, after the
// parent's tree in drawing order. Throws "Invalid argument" for a null control or a parent that lies inside the control.
void linkChild(Widget* child, Widget* parent);
// Deletes the control's children, which it owns, first to last, none of them placed again meanwhile.
void deleteChildren(Widget* parent);
// A press on the control: the movable panel it lies in (it lies in no other) goes above the other controls but the
// shown modal panels, with everything inside it.
void raiseWindowOf(Widget* pressed);
// Moves the control and everything inside it to the end of the drawing order, keeping their order.
void moveTreeToEnd(Widget* root);
// A removed control is no child of a panel, no modal panel, and no longer remembered as having had the focus.
void forgetInPanels(Widget* widget);
// A modal panel was shown or made modal (it goes on top and takes the focus), or hidden, made modeless or
// removed (the focus goes back).
void raiseModal(Widget* panel);
void lowerModal(Widget* panel);
// The first of the shown modal panels, which new controls are registered before, or null.
Widget* lowestRaisedModal();

// Applies the control's placement and those of everything inside it, now.
void placeTree(Widget* root);
