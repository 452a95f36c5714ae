// The panel: its box and caption, its inner area, and the children it owns.
#include <zvk/widgets/panel.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "placement.h"
#include "widget_registry.h"

Panel::Panel(float x, float y, float width, float height, const std::string& caption)
    : Label(x, y, width, height, caption) {}

Panel::~Panel() { deleteChildren(this); }

void Panel::add(Widget* control) {
    linkChild(control, this);
    placeInPanel(control);
}

namespace {

// Whether a size in cells is usable: finite and not negative.
bool validCells(float cells) { return cells >= 0 && std::isfinite(cells); }

}  // namespace

void Panel::addRow(Widget* control, float height) { addRow({{control, 0}}, height); }

void Panel::addRow(const std::vector<RowCell>& cells, float height) {
    const bool valid = !cells.empty() && validCells(height) &&
                       std::all_of(cells.begin(), cells.end(), [](const RowCell& c) { return c.control && validCells(c.width); });
    if (!valid) throw "Invalid argument";
    for (const RowCell& cell : cells) linkChild(cell.control, this);
    for (const RowCell& cell : cells) placeInRow(cell.control, height, cell.width, &cell != &cells.front());
}

Rect Panel::innerArea() const {
    const float c = cellSize;
    return {left + c, top - 3 * c, width - 2 * c, height - 4 * c};
}

void Panel::draw() {
    drawFrame();
    Label::draw();
}

bool Panel::drawsThroughBatch() const { return isExactly(*this); }

void Panel::addRow(Widget* control) { addRow({{control, 0}}); }

void Panel::addRow(const std::vector<RowCell>& cells) {
    float tallest = 0;
    for (const RowCell& cell : cells)
        if (cell.control) tallest = std::max(tallest, cell.control->naturalHeight());
    addRow(cells, tallest);
}

float Panel::naturalHeight() const { return 4 + std::max(1.0f, rowCells(this)); }
