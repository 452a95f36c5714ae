// The drop-down: the closed box like a choice's with one arrow cell, and its open list, a layer over the controls
// that takes every press and key while it shows.
#include <zvk/widgets/drop_down.h>

#include <GL/glut.h>
#include <zvk/overlay/colour.h>
#include <zvk/overlay/draw_text.h>
#include <zvk/overlay/drawing.h>
#include <zvk/overlay/text_line.h>
#include <zvk/widgets/icons.h>
#include <zvk/widgets/style.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "../view/cells.h"
#include "../view/view_setup.h"
#include "callback.h"
#include "panel_view.h"
#include "scrolling.h"
#include "top_layer.h"
#include "widget_registry.h"
#include "within_list.h"

namespace {

constexpr unsigned char escapeKey = 27;

// The areas of a drop-down, from its rectangle, its options, the cell size and the window: the arrow a cell in from
// the right edge, the option before it as wide as the longest, and the list as wide as the control, its rows inside a
// cell of margin.
struct DropDownLayout {
    Rect caption;  // the closed box's second cell row, from a cell in up to a cell before the option
    Rect option;
    Rect arrow;
    Rect list;     // the open list's box, below the control, or above it where the window has no room below
    Rect rows;     // its black area, a row for each option shown
    int shown;     // the rows of options shown
};

DropDownLayout layoutOf(const DropDown& d) {
    std::size_t longest = 0;
    for (const std::string& option : d.options) longest = std::max(longest, option.size());
    const float c = cellSize, T = d.top - c, R = d.left + d.width - c;
    const Rect arrow{R - c, T, c, c};
    const float optionWidth = static_cast<float>(longest) * c;
    const Rect option{arrow.left - c - optionWidth, T, optionWidth, c};
    const int shown = std::min(DropDown::visibleRows, static_cast<int>(d.options.size()));
    const float height = static_cast<float>(shown + 2) * c;
    const bool roomBelow = d.bottom() - height >= -viewCorner().y;
    const Rect list{d.left, roomBelow ? d.bottom() : d.top + height, d.width, height};
    return {{d.left + c, T, option.left - c - (d.left + c), c}, option, arrow, list,
            {list.left + c, list.top - c, list.width - 2 * c, static_cast<float>(shown) * c}, shown};
}

int withinOptions(const DropDown& d, int i) { return withinList(i, d.options.size()); }

// The row of the open list under the point, or -1; a row's top edge is its own.
int rowAt(const DropDownLayout& area, ViewPoint p) {
    if (!area.rows.contains(p)) return -1;
    const int row = static_cast<int>(std::floor((area.rows.top - p.y) / cellSize));
    return row < area.shown ? row : -1;
}

// Whether the scrolling panels the control lies in show none of it: its list then has nothing to hang from.
bool scrolledAway(const Widget& control) {
    Rect area;
    if (!scrolledArea(&control, area)) return false;
    const Rect shown = overlap(area, control);
    return shown.width <= 0 || shown.height <= 0;
}

}  // namespace

// The open list of a drop-down: drawn over the controls, and the first to hear every press and key.
class DropDownList final : public TopLayer {
public:
    explicit DropDownList(DropDown& control) : control(control) {}

    void opened() {
        openWidth = windowWidth;
        openHeight = windowHeight;
        raiseLayer(this);
    }
    void closed() { lowerLayer(this); }
    bool windowShrank() const { return windowWidth < openWidth || windowHeight < openHeight; }

    void draw() const override;
    const float* colour() const override { return styleOf(&control).box; }
    const Widget* owner() const override { return &control; }
    bool take(const InputEvent& e) override;
    void dropUnusable() override {
        if (!reachable(&control)) control.setOpen(false);
    }
    int nextChangeIn() const override { return -1; }

private:
    void press(ViewPoint at);
    bool key(int key);
    void highlight(int option);
    void choose(int option);

    DropDown& control;
    int openWidth = 0, openHeight = 0;  // the window's size when the list opened
};

void DropDownList::draw() const {
    const DropDownLayout area = layoutOf(control);
    drawBoxWithBlackArea(area.list, area.rows);
    const TextColour colour(styleOf(&control).text);
    for (int k = 0; k < area.shown; ++k) {
        const int i = control.firstVisible + k;
        if (i < 0 || i >= static_cast<int>(control.options.size())) continue;
        const std::string& option = control.options[static_cast<std::size_t>(i)];
        const int count = cellsIn(area.rows.width, static_cast<int>(option.size()));
        const int inverted = i == control.highlighted ? count : 0;
        drawTextLine(area.rows.left, area.rows.top - static_cast<float>(k + 1) * cellSize, option.c_str(), 0, count, 0, inverted);
    }
}

// Every press, wheel notch, motion without a button and key but Tab is the list's; Tab closes it and moves on.
bool DropDownList::take(const InputEvent& e) {
    using Kind = InputEvent::Kind;
    switch (e.kind) {
    case Kind::button:
        if (e.state != GLUT_DOWN) return false;
        press(e.at);
        return true;
    case Kind::wheel: {
        const DropDownLayout area = layoutOf(control);
        const int last = static_cast<int>(control.options.size()) - area.shown;
        if (e.state == GLUT_DOWN && area.list.contains(e.at))
            control.firstVisible = scrolled(control.firstVisible, wheelStep(e.lines), last);
        return true;
    }
    case Kind::hover: {
        const int row = rowAt(layoutOf(control), e.at);
        if (row >= 0) control.highlighted = control.firstVisible + row;
        return true;
    }
    case Kind::key: return key(e.key);
    case Kind::specialKey:
        if (e.key == GLUT_KEY_UP || e.key == GLUT_KEY_DOWN) highlight(control.highlighted + (e.key == GLUT_KEY_UP ? -1 : 1));
        return true;
    case Kind::backTab: control.setOpen(false); return false;
    case Kind::drag:
    case Kind::keyUp:
    case Kind::specialKeyUp: return false;
    }
    return false;
}

// A press on a row chooses its option; one outside the list closes it.
void DropDownList::press(ViewPoint at) {
    const DropDownLayout area = layoutOf(control);
    if (!area.list.contains(at)) return control.setOpen(false);
    const int row = rowAt(area, at);
    if (row >= 0) choose(control.firstVisible + row);
}

bool DropDownList::key(int key) {
    if (key == '\t') {
        control.setOpen(false);
        return false;
    }
    if (key == '\r') choose(control.highlighted);
    else if (key == escapeKey) control.setOpen(false);
    return true;
}

// The highlight on the option, kept within the options, its row scrolled into view.
void DropDownList::highlight(int option) {
    const int shown = layoutOf(control).shown;
    control.highlighted = withinOptions(control, option);
    control.firstVisible = std::clamp(control.firstVisible, control.highlighted - shown + 1, control.highlighted);
}

// Closes the list, then calls back if the option is another; nothing of the control is touched after the callback.
void DropDownList::choose(int option) {
    DropDown& d = control;
    const int before = withinOptions(d, d.index);
    d.setOpen(false);
    d.setIndex(option);
    if (d.index != before) callBack(d.changeCallback, d.index);
}

DropDown::DropDown(float x, float y, float width, float height, const std::string& caption, std::vector<std::string> options,
                   std::function<void(int)> changeCallback)
    : Label(x, y, width, height, caption),
      options(std::move(options)),
      index(0),
      open(false),
      highlighted(0),
      firstVisible(0),
      changeCallback(std::move(changeCallback)),
      list(std::make_unique<DropDownList>(*this)) {}

DropDown::~DropDown() { setOpen(false); }

void DropDown::setIndex(int i) {
    index = withinOptions(*this, i);
    requestRedraw();
}

void DropDown::setOpen(bool shown) {
    open = shown && !options.empty() && reachable(this) && !scrolledAway(*this);
    if (!open) return list->closed();
    highlighted = withinOptions(*this, index);
    const int last = static_cast<int>(options.size()) - layoutOf(*this).shown;
    firstVisible = std::clamp(highlighted, 0, last);
    list->opened();
}

void DropDown::onMouse(int, int state, float, float) {
    if (state == GLUT_DOWN) setOpen(true);
}

void DropDown::onKey(unsigned char key, int, int) {
    if (key == ' ' || key == '\r') setOpen(true);
}

void DropDown::update() {
    if (open && (list->windowShrank() || scrolledAway(*this))) setOpen(false);
}

void DropDown::draw() {
    const DropDownLayout area = layoutOf(*this);
    drawFrame();
    drawText(area.caption.left, area.caption.top, area.caption.width, 0, caption.c_str(), static_cast<int>(caption.size()));
    drawIcon(area.arrow.left, area.arrow.bottom(), downArrowImage);
    if (options.empty()) return;
    const std::string& option = options[static_cast<std::size_t>(withinOptions(*this, index))];
    drawText(area.option.left, area.option.top, area.option.width, 0, option.c_str(), static_cast<int>(option.size()));
}

bool DropDown::drawsThroughBatch() const { return isExactly(*this); }

bool DropDown::takesKeys() const { return true; }

float DropDown::naturalHeight() const { return 3; }
