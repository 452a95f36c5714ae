// The benchmark's grid: N controls of a game menu's mix in rows and columns over a 1280x1024 window, in 8-pixel
// text cells from its top-left corner, the same for the toolkit and the peer.
#pragma once

#include <string>
#include <vector>

constexpr int gridWidth = 1280, gridHeight = 1024;  // the window, in pixels
constexpr int gridCell = 8;                         // a text cell at text scale 1, in pixels

enum class GridKind { button, label, slider, checkbox, textInput };

struct GridControl {
    GridKind kind;
    int x, y, width, height;  // in text cells
    std::string text;         // the caption, or a text input's typed text (its prompt is empty); ASCII letters only
};

// Of every ten controls, four buttons, two labels, two sliders, a check box and a text input, in reading order.
std::vector<GridControl> gridControls(int count);
