// The panel's own input: the fold by its caption's row or a key, the scroll bar and the wheel, and the drags that
// move and resize it.
#include <zvk/widgets/panel.h>

#include <GL/glut.h>

#include <algorithm>
#include <cmath>

#include "../view/view_setup.h"
#include "input.h"
#include "panel_layout.h"
#include "placement.h"
#include "scrolling.h"
#include "widget_registry.h"

namespace {

// What a press does where it lands on a panel; `cells` is a scroll's.
struct PressAt {
    enum What { nothing, scroll, thumb, resize, move, fold } what;
    int cells;
};

PressAt pressAt(const Panel& panel, float x, float y) {
    const PanelLayout area = layoutOf(panel);
    if (panel.scrolling && !panel.collapsed) {
        const int page = std::max(1, static_cast<int>(panel.innerArea().height / cellSize));
        if (area.upArrow.contains(x, y)) return {PressAt::scroll, -1};
        if (area.downArrow.contains(x, y)) return {PressAt::scroll, 1};
        if (area.thumb.contains(x, y)) return {PressAt::thumb, 0};
        if (area.track.contains(x, y)) return {PressAt::scroll, y > area.thumb.top ? -page : page};
    }
    const bool free = parentOf(&panel) == nullptr;  // only a panel that lies in no other moves and resizes
    if (panel.resizable && free && !panel.collapsed && area.corner.contains(x, y)) return {PressAt::resize, 0};
    if (!area.band.contains(x, y)) return {PressAt::nothing, 0};
    if (panel.movable && free) return {PressAt::move, 0};
    return {panel.collapsible ? PressAt::fold : PressAt::nothing, 0};
}

// A distance in view units as whole cells, the nearest.
float wholeCells(float distance) { return std::round(distance / cellSize) * cellSize; }

// The value kept within [low, high]; where they cross, low wins.
float within(float value, float low, float high) { return std::max(low, std::min(value, high)); }

// The rectangle moved by (dx, dy), its box kept within the window as high as it shows (folded or open).
Rect movedWithin(const Rect& start, float dx, float dy, float shownHeight) {
    const ViewPoint corner = viewCorner();
    return {within(start.left + dx, -corner.x, corner.x - start.width),
            within(start.top + dy, -corner.y + shownHeight, corner.y), start.width, start.height};
}

// The rectangle's bottom-right corner moved by (dx, dy), down to `least` cells wide and its caption and one row
// high, up to the window's bottom-right corner.
Rect resizedWithin(const Rect& start, float dx, float dy, float least) {
    const ViewPoint corner = viewCorner();
    const float c = cellSize;
    return {start.left, start.top, within(start.width + dx, least * c, corner.x - start.left),
            within(start.height - dy, 5 * c, start.top + corner.y)};
}

// The scroll offset after the thumb is dragged `down` view units from where it was at `from`.
int thumbOffset(const Panel& panel, int from, float down) {
    const PanelLayout area = layoutOf(panel);
    const float travel = area.track.height - area.thumb.height;
    if (travel <= 0) return from;
    return from + static_cast<int>(std::lround(down / travel * static_cast<float>(lastScrollOffset(panel))));
}

}  // namespace

void Panel::onMouse(int button, int state, float x, float y) {
    if (button != GLUT_LEFT_BUTTON) return;
    // A movable panel folds on a release that did not move it, so that a drag of its caption's row only moves it.
    const bool foldOnRelease = hold.kind == Hold::move && !hold.moved && collapsible;
    hold = {};
    if (state != GLUT_DOWN) {
        if (foldOnRelease) setCollapsed(!collapsed);
        return;
    }
    const PressAt at = pressAt(*this, x, y);
    if (at.what == PressAt::scroll) return setScrollOffset(scrollOffset + at.cells);
    if (at.what == PressAt::fold) return setCollapsed(!collapsed);
    if (at.what == PressAt::nothing) return;
    const Hold::Kind kind = at.what == PressAt::thumb ? Hold::thumb : at.what == PressAt::move ? Hold::move : Hold::resize;
    hold = {kind, x, y, {left, top, width, collapsed ? openHeight : height}, scrollOffset, false};
    holdPointer(this);
}

void Panel::onDrag(float x, float y) {
    if (hold.kind == Hold::thumb) {
        const int offset = thumbOffset(*this, hold.offset, hold.y - y);
        if (offset != scrollOffset) setScrollOffset(offset);
        return;
    }
    if (hold.kind == Hold::none) return;
    const float dx = wholeCells(x - hold.x), dy = wholeCells(y - hold.y);
    const float captionWidth = static_cast<float>(caption.size()) + 2;  // its caption and the margins, in cells
    const Rect to = hold.kind == Hold::move ? movedWithin(hold.start, dx, dy, height)
                                            : resizedWithin(hold.start, dx, dy, captionWidth);
    const Rect open{left, top, width, collapsed ? openHeight : height};
    if (to.left == open.left && to.top == open.top && to.width == open.width && to.height == open.height) return;
    hold.moved = hold.moved || hold.kind == Hold::move;
    anchorAt(this, to);
}

void Panel::onKey(unsigned char key, int, int) {
    if (collapsible && (key == '\r' || key == ' ')) setCollapsed(!collapsed);
}

void Panel::onWheel(int lines) {
    if (scrolling) setScrollOffset(scrollOffset + wheelStep(lines) * wheelCells);
}
