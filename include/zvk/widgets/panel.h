// A panel: a box with a caption that holds controls, placed inside it, shown, hidden and deleted with it; a modal
// panel alone takes input while it is shown. A panel owns its children: deleting it deletes them, and deleting a
// child takes it out of its panel. It may scroll its rows, fold to its caption's row, move and resize.
#pragma once

#include <string>
#include <vector>

#include "label.h"

class ZVK_API Panel : public Label {
public:
    // Placement as fractions of the overlay square, like every control; it can be anchored (anchor.h) too.
    Panel(float x, float y, float width, float height, const std::string& caption);
    // Deletes the panel's children first.
    ~Panel() override;

    // Makes the control a child, which the panel owns from then on (make it with new): its placement, as fractions
    // of the overlay square, becomes fractions of the panel's inner area; it draws over the panel, after the
    // children added before it, and is shown, hidden and deleted with the panel. Throws "Invalid argument" for a
    // panel that the control holds itself.
    void add(Widget* control);
    // Adds the control as the next row: below the last row with one cell between them, across the inner width,
    // `height` cells high. Throws "Invalid argument" for a height that is negative or not finite.
    void addRow(Widget* control, float height);
    // One control of a row of several, and its width in cells; 0 shares what the others leave equally.
    struct RowCell {
        Widget* control;
        float width;
    };
    // Adds the controls side by side as the next row, `height` cells high, from left to right: each as wide as its
    // width says, with room between them so that the boxes' bevelled walls, which the perspective pulls toward the
    // window's middle, stay at least a cell apart. Throws "Invalid argument" for a null control, a width or height
    // that is negative or not finite, or no control.
    void addRow(const std::vector<RowCell>& cells, float height);
    // The same, as high as the tallest of the controls' natural heights (naturalHeight()).
    void addRow(Widget* control);
    void addRow(const std::vector<RowCell>& cells);

    // The area the children are placed in: a cell in from the sides and the bottom, below the caption's row and
    // one empty row.
    Rect innerArea() const;

    // Rows and children below the inner area are reached by scrolling (the wheel, the scroll bar in the right
    // margin and, under the modern rules, Tab), and what lies outside the inner area is neither drawn nor hit.
    // Turning it off scrolls back to the top, hence a setter.
    void setScrolling(bool on);
    // Scrolls the inner area down by whole cells, kept within [0, the cells its rows reach below it].
    void setScrollOffset(int cells);
    // Folds the panel to its caption's row (its children hidden, the rows below it in its panel moved up) or unfolds it.
    void setCollapsed(bool folded);
    // Whether the player folds it: a collapsible panel takes keys, so turning it off moves a focus it had on.
    void setCollapsible(bool on);

    bool scrolling = false;   // whether it scrolls (setScrolling)
    int scrollOffset = 0;     // the cells it is scrolled down by (setScrollOffset)
    bool collapsed = false;   // folded to its caption's row (setCollapsed)
    bool collapsible = false; // a press on its caption's row, or Enter or Space while it has the focus, folds and
                              // unfolds it (setCollapsible)
    bool movable = false;     // dragging its caption's row moves it within the window; a press on it raises it
    bool resizable = false;   // dragging its bottom-right corner cell resizes it, down to its caption and one row
    // Only a panel that lies in no other panel moves, resizes and rises; a move or resize anchors it in cells by the
    // anchor it had (the top-left corner if none), so it keeps its place across the window's resizes.

    void onMouse(int button, int state, float x, float y) override;
    void onDrag(float x, float y) override;
    void onKey(unsigned char key, int x, int y) override;
    void onWheel(int lines) override;
    void draw() override;
    bool drawsThroughBatch() const override;
    bool takesKeys() const override;   // while collapsible
    bool takesWheel() const override;  // while scrolling
    // Its caption, an empty row, its rows (one at least) and the bottom margin; folded, its caption's row alone (3).
    float naturalHeight() const override;

private:
    // What a press on the panel holds until its release.
    struct Hold {
        enum Kind { none, move, resize, thumb } kind = none;
        float x = 0, y = 0;    // where the press was
        Rect start;            // the panel's rectangle then, open
        int offset = 0;        // its scroll offset then
        bool moved = false;    // whether the drag moved it
    } hold;
    float openHeight = 0;      // its height before it folded
};

// While a modal panel is shown, only the controls inside it get the mouse and the keys: presses elsewhere reach no
// control (overlayTookEvent() is true for them), Tab cycles inside it, and it draws on top. Showing it gives the
// focus to its first control that takes keys; hiding it gives the focus back to the control that had it, if that
// one still exists. Of several shown modal panels the last shown takes input.
ZVK_API void setModal(Panel* panel, bool modal);
