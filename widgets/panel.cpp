// The panel: its box and caption, its inner area, and the children it owns.
#include <zvk/widgets/panel.h>

#include <cmath>
#include <vector>

#include "placement.h"
#include "widget_registry.h"

Panel::Panel(float x, float y, float width, float height, const std::string& caption)
    : Label(x, y, width, height, caption) {}

Panel::~Panel() {
    const std::vector<Widget*>& children = recordOf(this)->children;
    while (!children.empty()) delete children.front();
}

void Panel::add(Widget* control) {
    linkChild(control, this);
    placeInPanel(control);
}

void Panel::addRow(Widget* control, float height) {
    if (!(height >= 0) || !std::isfinite(height)) throw "Invalid argument";
    linkChild(control, this);
    placeInRow(control, height);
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
