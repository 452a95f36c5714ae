// The tooltip: a layer over the controls that watches the pointer rest and draws the text of the control under it.
#include <zvk/widgets/tooltip.h>

#include <zvk/overlay/colour.h>
#include <zvk/overlay/drawing.h>
#include <zvk/overlay/text_line.h>
#include <zvk/widgets/style.h>

#include <algorithm>

#include "../view/view_setup.h"
#include "clock.h"
#include "tooltip.h"
#include "top_layer.h"
#include "widget_registry.h"

namespace {

// The box of a tooltip width by height beside the pointer: below and to the right of it, flipped to the other side
// where the window has no room, and kept inside the window.
Rect besidePointer(ViewPoint at, float width, float height) {
    const float c = cellSize;
    const ViewPoint corner = viewCorner();
    float left = at.x + c, top = at.y - c;
    if (left + width > corner.x) left = at.x - c - width;
    if (top - height < -corner.y) top = at.y + c + height;
    left = std::max(-corner.x, std::min(left, corner.x - width));
    top = std::min(corner.y, std::max(top, -corner.y + height));
    return {left, top, width, height};
}

class Tooltip final : public TopLayer {
public:
    const std::string* shownText() const {
        const std::string* text = restingText();
        return text && clockMilliseconds() - since >= tooltipRestMilliseconds ? text : nullptr;
    }
    const Widget* control() const { return over; }

    void draw() const override;
    const float* colour() const override { return styleOf(nullptr).box; }
    const Widget* owner() const override { return over; }
    bool take(const InputEvent& e) override;
    void dropUnusable() override {
        if (!reachable(over)) over = nullptr;
    }
    // While the pointer rests: when the rest ends and the tooltip shows.
    int nextChangeIn() const override {
        const long long left = tooltipRestMilliseconds - (clockMilliseconds() - since);
        return restingText() && left > 0 ? static_cast<int>(left) : -1;
    }

private:
    // The text of the control under the pointer while no key or press has come since the pointer came to rest.
    const std::string* restingText() const {
        const ControlRecord* record = recordOf(over);
        return record && !dismissed && !record->tooltip.empty() ? &record->tooltip : nullptr;
    }

    Widget* over = nullptr;  // the control under the pointer at its last motion, or null
    ViewPoint at{};          // the pointer then
    long long since = 0;     // when the pointer came to rest on it
    bool dismissed = false;  // a key or press came since
};

Tooltip tooltip;  // the one tooltip, raised with the first control given one

void Tooltip::draw() const {
    const std::string* text = shownText();
    if (!text) return;
    const float c = cellSize, n = static_cast<float>(text->size());
    const Rect box = besidePointer(at, (n + 2) * c, 3 * c);
    const Rect line{box.left + c, box.top - c, n * c, c};
    drawBoxWithBlackArea(box, line);
    const TextColour colour(styleOf(nullptr).text);
    const int length = static_cast<int>(text->size());
    drawTextLine(line.left, line.bottom(), text->c_str(), 0, length, 0, 0);
}

// A motion starts a new rest unless the tooltip shows and the pointer stays on its control; any press or key ends it.
bool Tooltip::take(const InputEvent& e) {
    using Kind = InputEvent::Kind;
    if (e.kind == Kind::hover) {
        Widget* under = controlAtView(e.at);
        at = e.at;
        if (under != over || !shownText()) {
            over = under;
            since = clockMilliseconds();
            dismissed = false;
        }
    } else if (e.kind != Kind::keyUp && e.kind != Kind::specialKeyUp) {
        dismissed = true;
    }
    return false;
}

}  // namespace

void setTooltip(Widget* control, const std::string& text) {
    ControlRecord* record = recordOf(control);
    if (!record) throw "Invalid argument";
    record->tooltip = text;
    raiseLayer(&tooltip);
}

const Widget* tooltipShown() { return tooltip.shownText() ? tooltip.control() : nullptr; }
