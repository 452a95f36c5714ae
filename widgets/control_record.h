// A control's own state in one record: its place in the drawing order, the panel it lies in and its children,
// whether it is hidden, disabled or modal, its style, its placement and its tooltip.
#pragma once

#include <zvk/widgets/anchor.h>
#include <zvk/widgets/style.h>
#include <zvk/widgets/widget.h>

#include <list>
#include <string>
#include <vector>

class Panel;

// Every control in drawing order; null while a removed one awaits the end of a walk.
using DrawingOrder = std::list<Widget*>;
using Position = DrawingOrder::iterator;

// How a control is placed whenever the view or the panel it lies in changes.
struct Placement {
    enum Kind {
        square,    // by fractions of the overlay square, as constructed: nothing to apply
        anchored,  // by the window's edges, in cells
        fraction,  // by fractions of its panel's inner area
        row,       // in its panel's rows, `height` cells high, `width` cells wide (0: a share of what is left)
        page,      // a page of tabs: over their page area
    } kind = square;
    bool beside = false;  // a row's control beside the one before it rather than a row of its own
    Anchor anchor = Anchor::topLeft;
    float x = 0, y = 0, width = 0, height = 0;  // cells (anchored; a row's width and height), or fractions of the inner area
};

struct ControlRecord {
    ControlRecord(Widget* control, Position position) : control(control), position(position) {}

    static ControlRecord* of(const Widget& control) { return control.record; }
    static void attach(Widget& control, ControlRecord* record) { control.record = record; }

    Widget* const control;
    Position position;              // in the drawing order
    Widget* parent = nullptr;       // the panel it is a child of
    std::vector<Widget*> children;  // its own children, in the order of adding
    bool hidden = false;            // by setShown
    bool disabled = false;          // by setEnabled
    bool modal = false;             // by setModal
    bool closing = false;           // a panel deleting its children: none of them needs placing again
    bool ownStyle = false;          // whether `style` is its own rather than the overlay's
    Style style;
    Placement placement;
    std::string tooltip;            // shown when the pointer rests over it; empty: none
    unsigned mark = 0;              // scratch: set on a tree of controls being found or moved

    // What follows from the panels it lies in, computed when asked and kept until the tree changes.
    struct Derived {
        unsigned stamp = 0;      // the tree's stamp these were computed at; 0: never
        bool shown = true;       // it and every panel it lies in are shown
        bool enabled = true;     // it and every panel it lies in are enabled
        bool inTopModal = true;  // it lies inside the shown modal panel on top, or none is shown
        Panel* scroller = nullptr;  // the scrolling panel it lies in nearest, or null
    } derived;
};
