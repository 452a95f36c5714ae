// Drawing commands trimmed to a rectangle: a cell is kept whole or not at all, areas and lines are cut.
#include "clip.h"

#include <algorithm>
#include <variant>

#include "../view/overlap.h"

namespace {

// A cell placed in floats may stick out of a rectangle of whole cells by a rounding: a thousandth of a cell is
// forgiven.
float slack() { return cellSize / 1000; }

bool rowInside(float bottom, float top, const Rect& clip) {
    return bottom >= clip.bottom() - slack() && top <= clip.top + slack();
}

bool cellInside(float x, float y, const Rect& clip) {
    return rowInside(y, y + cellSize, clip) && x >= clip.left - slack() && x + cellSize <= clip.right() + slack();
}

// The rectangle's part inside the clip; false when none is.
bool intersect(Rect& area, const Rect& clip) {
    area = overlap(area, clip);
    return area.width > 0 && area.height > 0;
}

struct Clipper {
    const Rect& clip;

    bool operator()(GlyphRun& run) const {
        // The cells from the first on that lie inside; the run goes if its first cell does not.
        int inside = 0;
        float x = run.x + run.dx;
        for (; inside < run.count && cellInside(x, run.y, clip); ++inside) x += cellSize;
        run.count = inside;
        run.invertFrom = std::min(run.invertFrom, inside);
        run.invertTo = std::min(run.invertTo, inside);
        return inside > 0;
    }
    bool operator()(const IconCell& icon) const { return cellInside(icon.x, icon.y, clip); }
    bool operator()(const CaretBar& bar) const { return cellInside(bar.x, bar.y, clip); }
    bool operator()(BoxCommand& box) const {
        if (box.blackArea) box.blackArea = intersect(box.area, clip);
        return intersect(box.box, clip);
    }
    bool operator()(Fill& fill) const {
        Rect area{fill.left, fill.top, fill.right - fill.left, fill.top - fill.bottom};
        if (!intersect(area, clip)) return false;
        fill = fillOf(area, fill.colour);
        return true;
    }
    bool operator()(const Line& line) const {
        const Rect around{clip.left - slack(), clip.top + slack(), clip.width + 2 * slack(), clip.height + 2 * slack()};
        return around.contains(line.x0, line.y0) && around.contains(line.x1, line.y1);
    }
};

}  // namespace

bool clipTo(const Rect& clip, DrawCommand& command) { return std::visit(Clipper{clip}, command); }
