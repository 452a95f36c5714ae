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

// A distance in view units as whole cells, the nearest.
float wholeCells(float distance) { return std::round(distance / cellSize) * cellSize; }

// The value kept within [low, high]; where they cross, low wins.
float within(float value, float low, float high) { return std::max(low, std::min(value, high)); }

}  // namespace

void Panel::onMouse(int button, int state, float x, float y) {
    if (button != GLUT_LEFT_BUTTON) return;
    if (state != GLUT_DOWN) {
        // A movable panel folds on a release that did not move it, so that a drag of its caption's row only moves it.
        const bool fold = hold.kind == Hold::move && !hold.moved && collapsible;
        hold = {};
        if (fold) setCollapsed(!collapsed);
        return;
    }
    const PanelLayout area = layoutOf(*this);
    hold = {};
    Hold::Kind grip = Hold::none;
    if (scrolling && !collapsed) {
        const int page = std::max(1, static_cast<int>(innerArea().height / cellSize));
        if (area.upArrow.contains(x, y)) return setScrollOffset(scrollOffset - 1);
        if (area.downArrow.contains(x, y)) return setScrollOffset(scrollOffset + 1);
        if (area.thumb.contains(x, y)) grip = Hold::thumb;
        else if (area.track.contains(x, y)) return setScrollOffset(scrollOffset + (y > area.thumb.top ? -page : page));
    }
    const bool free = parentOf(this) == nullptr;  // only a panel that lies in no other moves and resizes
    if (grip == Hold::none && resizable && free && !collapsed && area.corner.contains(x, y)) grip = Hold::resize;
    if (grip == Hold::none && area.band.contains(x, y)) {
        if (!movable || !free) {
            if (collapsible) setCollapsed(!collapsed);
            return;
        }
        grip = Hold::move;
    }
    if (grip == Hold::none) return;
    hold = {grip, x, y, {left, top, width, collapsed ? openHeight : height}, scrollOffset, false};
    holdPointer(this);
}

void Panel::onDrag(float x, float y) {
    const float c = cellSize, dx = wholeCells(x - hold.x), dy = wholeCells(y - hold.y);
    const ViewPoint corner = viewCorner();
    const Rect& start = hold.start;
    if (hold.kind == Hold::thumb) {
        const PanelLayout area = layoutOf(*this);
        const float travel = area.track.height - area.thumb.height;
        if (travel <= 0) return;
        const float share = (hold.y - y) / travel * static_cast<float>(lastScrollOffset(*this));
        const int offset = hold.offset + static_cast<int>(std::lround(share));
        if (offset != scrollOffset) setScrollOffset(offset);
    } else if (hold.kind == Hold::move) {
        // Kept within the window: its box, as high as it shows, folded or open.
        const float shownHeight = height;
        const float l = within(start.left + dx, -corner.x, corner.x - start.width);
        const float t = within(start.top + dy, -corner.y + shownHeight, corner.y);
        if (l == left && t == top) return;
        hold.moved = true;
        anchorAt(this, {l, t, start.width, start.height});
    } else if (hold.kind == Hold::resize) {
        // Down to its caption and one row, up to the window's bottom-right corner.
        const float w = within(start.width + dx, (static_cast<float>(caption.size()) + 2) * c, corner.x - start.left);
        const float h = within(start.height - dy, 5 * c, start.top + corner.y);
        if (w == width && h == height) return;
        anchorAt(this, {start.left, start.top, w, h});
    }
}

void Panel::onKey(unsigned char key, int, int) {
    if (collapsible && (key == '\r' || key == ' ')) setCollapsed(!collapsed);
}

void Panel::onWheel(int lines) {
    if (scrolling) setScrollOffset(scrollOffset + wheelStep(lines) * wheelCells);
}
