// The panel: its box, caption and scroll bar, its inner area, the children it owns, and its scrolling and folding.
#include <zvk/widgets/panel.h>

#include <zvk/overlay/drawing.h>
#include <zvk/widgets/icons.h>
#include <zvk/widgets/style.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "input.h"
#include "panel_layout.h"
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

void Panel::setScrolling(bool on) {
    if (on != scrolling) treeChanged();  // what lies in it is cut to its inner area, or no longer
    scrolling = on;
    setScrollOffset(on ? scrollOffset : 0);
}

void Panel::setScrollOffset(int cells) {
    scrollOffset = std::max(0, std::min(cells, lastScrollOffset(*this)));
    placeTree(this);
    requestRedraw();
}

void Panel::setCollapsed(bool folded) {
    if (folded == collapsed) return;
    collapsed = folded;
    if (folded) openHeight = height;
    height = folded ? foldedCells * cellSize : openHeight;
    // Its children are hidden or shown again, and the rows below it in its panel move.
    treeChanged();
    Widget* parent = parentOf(this);
    placeTree(parent ? parent : this);
    dropUnusable();
}

void Panel::setCollapsible(bool on) {
    collapsible = on;
    dropUnusable();
    requestRedraw();
}

void Panel::draw() {
    drawFrame();
    Label::draw();
    if (!scrolling || collapsed) return;
    // The scroll bar: the arrow cells, and the thumb on the black track in the text's colour.
    const PanelLayout area = layoutOf(*this);
    drawIcon(area.upArrow.left, area.upArrow.bottom(), upArrowImage);
    drawIcon(area.downArrow.left, area.downArrow.bottom(), downArrowImage);
    if (area.track.height <= 0) return;
    drawBlackArea(area.track.left, area.track.bottom(), area.track.right(), area.track.top);
    fillArea(area.thumb, styleOf(this).text);
}

bool Panel::drawsThroughBatch() const { return isExactly(*this); }

bool Panel::takesKeys() const { return collapsible; }

bool Panel::takesWheel() const { return scrolling; }

void Panel::addRow(Widget* control) { addRow({{control, 0}}); }

void Panel::addRow(const std::vector<RowCell>& cells) {
    float tallest = 0;
    for (const RowCell& cell : cells)
        if (cell.control) tallest = std::max(tallest, cell.control->naturalHeight());
    addRow(cells, tallest);
}

float Panel::naturalHeight() const { return collapsed ? foldedCells : 4 + std::max(1.0f, rowCells(this)); }
