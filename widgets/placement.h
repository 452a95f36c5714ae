// The placements that follow the view: by the window's edges (anchor.h), by fractions of a panel's inner area, or
// in a panel's rows.
#pragma once

class Panel;
class Widget;

// The control's placement as fractions of the panel's inner area: the fractions of the overlay square its
// rectangle has now.
void placeInPanel(Widget* control, const Panel* panel);
// The control as the panel's next row, `height` cells high.
void placeInRow(Widget* control, const Panel* panel, float height);
