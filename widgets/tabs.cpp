// The tabs: their pages, the tab row's box with the shown page's caption inverted, and showing a page by a press or
// an arrow key.
#include <zvk/widgets/tabs.h>

#include <GL/glut.h>
#include <zvk/overlay/drawing.h>
#include <zvk/overlay/text_line.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "../view/cells.h"
#include "callback.h"
#include "placement.h"
#include "widget_registry.h"
#include "within_list.h"

namespace {

// The areas of tabs, from their rectangle and the cell size.
struct TabsLayout {
    Rect box;   // the tab row's box: three cell rows across the top
    Rect row;   // its second cell row, a cell in from either side: the tabs' cells
    Rect page;  // the pages' area: below the box and a cell
};

TabsLayout layoutOf(const Rect& r) {
    const float c = cellSize;
    return {{r.left, r.top, r.width, 3 * c}, {r.left + c, r.top - c, r.width - 2 * c, c},
            {r.left, r.top - 4 * c, r.width, std::max(0.0f, r.height - 4 * c)}};
}

std::vector<std::string> checkedCaptions(std::vector<std::string> captions) {
    if (captions.empty()) throw "Invalid argument";
    return captions;
}

// Each caption with a blank cell either side, one after another.
std::string rowOf(const std::vector<std::string>& captions) {
    std::string row;
    for (const std::string& caption : captions) row += " " + caption + " ";
    return row;
}

// The first cell of tab i in the row.
int firstCell(const Tabs& tabs, int i) {
    int cell = 0;
    for (int k = 0; k < i; ++k) cell += static_cast<int>(tabs.captions[static_cast<std::size_t>(k)].size()) + 2;
    return cell;
}

// The tab whose cells hold the row's cell, or -1 for none.
int tabAt(const Tabs& tabs, int cell) {
    int end = 0;
    for (std::size_t i = 0; i < tabs.captions.size(); ++i) {
        end += static_cast<int>(tabs.captions[i].size()) + 2;
        if (cell < end) return static_cast<int>(i);
    }
    return -1;
}

int withinPages(const Tabs& tabs, int i) { return withinList(i, tabs.captions.size()); }

// The cells of the row that the row's width shows.
int shownCells(const Rect& row, const std::string& text) {
    return cellsIn(row.width, static_cast<int>(text.size()));
}

}  // namespace

Tabs::Tabs(float x, float y, float width, float height, std::vector<std::string> captions,
           std::function<void(int)> changeCallback)
    : Widget(x, y, width, height),
      captions(checkedCaptions(std::move(captions))),
      selected(0),
      changeCallback(std::move(changeCallback)),
      row(rowOf(this->captions)) {
    for (const std::string& caption : this->captions) {
        auto* page = new Panel(0, 0, 0, 0, caption);
        linkChild(page, this);
        placeAsPage(page);
        if (&caption != &this->captions.front()) setShown(page, false);  // the first page alone shows
    }
}

Tabs::~Tabs() { deleteChildren(this); }

Panel* Tabs::page(int i) const {
    const std::vector<Widget*>& pages = recordOf(this)->children;
    if (i < 0 || static_cast<std::size_t>(i) >= pages.size()) throw "Invalid argument";
    return static_cast<Panel*>(pages[static_cast<std::size_t>(i)]);
}

void Tabs::setSelected(int i) {
    selected = withinPages(*this, i);
    const std::vector<Widget*>& pages = recordOf(this)->children;
    Widget* const shown = static_cast<std::size_t>(selected) < pages.size() ? pages[static_cast<std::size_t>(selected)] : nullptr;
    // The focus on a page about to be hidden goes to the tab row, rather than on past the tabs.
    const Widget* focused = focusedControl();
    if (focused != this && isWithin(focused, this) && !isWithin(focused, shown)) setFocus(this);
    for (Widget* page : pages) setShown(page, page == shown);
    requestRedraw();
}

Rect Tabs::pageArea() const { return layoutOf(*this).page; }

// From the page shown, whatever a program wrote into `selected`.
void Tabs::show(int i) {
    const int before = withinPages(*this, selected);
    setSelected(i);
    if (selected != before) callBack(changeCallback, selected);
}

void Tabs::onMouse(int, int state, float x, float y) {
    const TabsLayout area = layoutOf(*this);
    if (state != GLUT_DOWN || !area.box.contains(x, y) || x < area.row.left) return;
    const int cell = static_cast<int>(std::floor((x - area.row.left) / cellSize));
    const int i = cell < shownCells(area.row, row) ? tabAt(*this, cell) : -1;
    if (i >= 0) show(i);
}

void Tabs::onSpecialKey(int key, int, int) {
    const int shown = withinPages(*this, selected);
    if (key == GLUT_KEY_LEFT) show(shown - 1);
    if (key == GLUT_KEY_RIGHT) show(shown + 1);
}

void Tabs::draw() {
    const TabsLayout area = layoutOf(*this);
    drawBox(area.box);
    const int shown = withinPages(*this, selected), from = firstCell(*this, shown);
    const int to = from + static_cast<int>(captions[static_cast<std::size_t>(shown)].size()) + 2;
    drawTextLine(area.row.left, area.row.bottom(), row.c_str(), 0, shownCells(area.row, row), from, to);
}

bool Tabs::drawsThroughBatch() const { return isExactly(*this); }

bool Tabs::takesKeys() const { return true; }

float Tabs::naturalHeight() const {
    float tallest = 0;
    for (const Widget* page : recordOf(this)->children) tallest = std::max(tallest, page->naturalHeight());
    return 4 + tallest;
}

Rect Tabs::focusArea() const { return layoutOf(*this).box; }
