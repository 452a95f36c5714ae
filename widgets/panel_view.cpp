// The scrolling panels' views: the area they show of what lies in them, and scrolling one to show a control.
#include "panel_view.h"

#include <zvk/widgets/panel.h>

#include <algorithm>
#include <cmath>

#include "widget_registry.h"

namespace {

// The cells, rounded up, that a distance in view units covers.
int cellsOver(float distance) { return static_cast<int>(std::ceil(distance / cellSize - 0.001f)); }

}  // namespace

bool scrolledArea(const Widget* control, Rect& area) {
    const Panel* panel = scrollingPanelOf(control);
    if (!panel) return false;
    area = panel->innerArea();
    for (panel = scrollingPanelOf(panel); panel; panel = scrollingPanelOf(panel)) area = overlap(area, panel->innerArea());
    return true;
}

bool shownThroughPanels(const Widget* control, ViewPoint at) {
    for (const Panel* panel = scrollingPanelOf(control); panel; panel = scrollingPanelOf(panel))
        if (!panel->innerArea().contains(at)) return false;
    return true;
}

void scrollIntoView(const Widget* control) {
    for (Panel* panel = scrollingPanelOf(control); panel; panel = scrollingPanelOf(panel)) {
        const Rect inner = panel->innerArea();
        if (control->top > inner.top) {
            panel->setScrollOffset(panel->scrollOffset - cellsOver(control->top - inner.top));
        } else if (control->bottom() < inner.bottom()) {
            // Its bottom row into view, but never its top out of it.
            const int toTop = static_cast<int>(std::floor((inner.top - control->top) / cellSize + 0.001f));
            panel->setScrollOffset(panel->scrollOffset + std::min(cellsOver(inner.bottom() - control->bottom()), toTop));
        }
    }
}
