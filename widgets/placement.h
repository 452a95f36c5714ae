// The placements inside panels (anchor.h has the one by the window's edges): by fractions of the panel's inner area,
// or in its rows; and a page of tabs over their page area. The control must be the panel's or the tabs' child already.
#pragma once

#include <zvk/view/view.h>

class Panel;
class Widget;

// The control's placement as fractions of its panel's inner area: the fractions of the overlay square its
// rectangle has now.
void placeInPanel(Widget* control);
// The cells from the top of the panel's first row to the bottom of its last; 0 with no rows.
float rowCells(const Widget* panel);
// The control as its panel's next row, `height` cells high, or (beside) beside the row's control placed before it;
// `width` cells wide, 0 sharing what the row's others leave.
void placeInRow(Widget* control, float height, float width, bool beside);
// The farthest the panel scrolls, in cells: how far its rows reach below its inner area; 0 unless it scrolls.
int lastScrollOffset(const Panel& panel);
// The control's placement becomes anchored in cells, by the anchor it had (the top-left corner if it had none), at
// the rectangle.
void anchorAt(Widget* control, const Rect& rect);
// The panel as a page of the tabs it is a child of: over their page area.
void placeAsPage(Widget* page);
