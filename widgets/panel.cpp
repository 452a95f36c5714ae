// The panel: its box and caption, its inner area, and the children it owns.
#include <zvk/widgets/panel.h>

#include <cmath>

#include "placement.h"
#include "widget_registry.h"

namespace {

// The panel's first child, or null.
Widget* firstChildOf(const Panel* panel) {
    for (const Link& link : widgetRegistry.links)
        if (link.panel == panel) return link.child;
    return nullptr;
}

}  // namespace

Panel::Panel(float x, float y, float width, float height, const std::string& caption)
    : Label(x, y, width, height, caption) {}

Panel::~Panel() {
    while (Widget* child = firstChildOf(this)) delete child;
}

void Panel::add(Widget* control) {
    linkChild(control, this);
    placeInPanel(control, this);
}

void Panel::addRow(Widget* control, float height) {
    if (!(height >= 0) || !std::isfinite(height)) throw "Invalid argument";
    linkChild(control, this);
    placeInRow(control, this, height);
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
