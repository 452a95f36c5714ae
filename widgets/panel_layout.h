// The areas of a panel that its drawing and its input share: the caption's band, the scroll bar and the corner cell.
#pragma once

#include <zvk/widgets/panel.h>

struct PanelLayout {
    Rect band;       // the caption's row with the cell rows above and below it, which a press folds or moves
    Rect upArrow;    // the right margin's cell beside the inner area's first row
    Rect downArrow;  // the right margin's cell beside the inner area's last row
    Rect track;      // the right margin between the arrow cells
    Rect thumb;      // on the track: its length the visible share of the rows, its place the scroll offset's
    Rect corner;     // the bottom-right corner cell, which a drag resizes by
};

PanelLayout layoutOf(const Panel& panel);

// The height, in cells, of a panel folded to its caption's row.
constexpr float foldedCells = 3;
// The cells a wheel notch scrolls a panel by.
constexpr int wheelCells = 3;
