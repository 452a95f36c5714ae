// The list box: scrolling, choosing, the blink of the chosen item, and the caption, list area, arrows and rows.
#include <zvk/widgets/list_box.h>

#include <GL/glut.h>
#include <zvk/overlay/colour.h>
#include <zvk/overlay/draw_text.h>
#include <zvk/overlay/text_line.h>
#include <zvk/widgets/icons.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstddef>
#include <utility>

#include <zvk/widgets/style.h>

#include "../text/text_layout.h"
#include "../view/cells.h"
#include "callback.h"
#include "input.h"
#include "input_rules.h"
#include "scrolling.h"

namespace {

// The areas of a list box, from its rectangle and the cell size.
struct ListBoxLayout {
    Rect caption;    // the second cell row
    Rect list;       // the black list area, one row per item
    Rect upArrow;    // beside row 0, in the right margin
    Rect downArrow;  // the bottom-right corner cell
};

ListBoxLayout layoutOf(const ListBox& box) {
    const float c = cellSize, L = box.left, T = box.top, W = box.width, H = box.height, R = L + W, B = T - H;
    return {{L + c, T - c, W - 2 * c, c}, {L + c, T - 3 * c, W - 2 * c, H - 4 * c}, {R - c, T - 3 * c, c, c}, {R - c, B + c, c, c}};
}

// The rows lying wholly in the list area, at most `most`.
std::size_t rowsIn(const Rect& list, std::size_t most) {
    return static_cast<std::size_t>(cellsIn(list.height, static_cast<int>(std::min<std::size_t>(most, INT_MAX))));
}

// The selection a new list box starts with: under the modern rules none, so nothing blinks until the player chooses.
unsigned startSelection() { return rules().listStartsUnchosen ? ListBox::noSelection : 0; }

// The chosen item shown steadily (the modern rules): its row's first line inverted, as a text field's selection.
void drawChoice(const Rect& list, float top, const std::string& item) {
    const int length = static_cast<int>(item.size());
    const int end = wrapLine(item.c_str(), 0, length, cellsIn(list.width, length)).end;
    drawTextLine(list.left, top - cellSize, item.c_str(), 0, end, 0, end);
}

// Marks item i as chosen and reports it, if there is a callback and such an item.
void choose(ListBox& box, std::size_t i) {
    if (!box.selectionCallback || i >= box.items.size()) return;
    box.selected = static_cast<unsigned>(i);
    callBack(box.selectionCallback, box.items[i]);
}

// The first visible row moved by step lines; the last item is the last that can come first.
void scroll(ListBox& box, int step) {
    const int last = static_cast<int>(box.items.size()) - 1;
    box.firstVisible = static_cast<unsigned>(scrolled(static_cast<int>(box.firstVisible), step, last));
}

}  // namespace

ListBox::ListBox(float x, float y, float width, float height, const std::string& caption,
                 std::function<void(const std::string&)> selectionCallback)
    : Label(x, y, width, height, caption),
      selected(startSelection()),
      blinkPhase(0),
      firstVisible(0),
      selectionCallback(std::move(selectionCallback)) {}

void ListBox::addItem(const std::string& item) {
    items.push_back(item);
    requestRedraw();
}

void ListBox::removeItem(std::size_t index) {
    if (index >= items.size()) return;
    items.erase(items.begin() + static_cast<std::ptrdiff_t>(index));
    if (selected != noSelection && index <= selected) selected = index == selected ? noSelection : selected - 1;
    if (index < firstVisible) --firstVisible;  // the rows stay on their items
    if (firstVisible > 0 && firstVisible >= items.size()) firstVisible = static_cast<unsigned>(items.size()) - (items.empty() ? 0 : 1);
    requestRedraw();
}

void ListBox::clearItems() { setItems({}); }

void ListBox::setItems(std::vector<std::string> newItems) {
    items = std::move(newItems);
    selected = noSelection;
    firstVisible = 0;
    requestRedraw();
}

void ListBox::onMouse(int, int state, float x, float y) {
    if (state != GLUT_DOWN) return;
    const ListBoxLayout area = layoutOf(*this);
    const int last = static_cast<int>(items.size()) - 1;
    firstVisible = static_cast<unsigned>(
        pressedOnArrows(static_cast<int>(firstVisible), last, area.upArrow, area.downArrow, x, y));
    // The list area's top edge belongs to the row above it; only the rows drawn can be chosen.
    if (!area.list.contains(x, y) || y >= area.list.top) return;
    // In float until it is known to be a drawn row: an anchored list may be far taller than any row count.
    const float row = std::floor((area.list.top - y) / cellSize);
    if (row < static_cast<float>(rowsIn(area.list, items.size()))) choose(*this, firstVisible + static_cast<std::size_t>(row));
}

void ListBox::onSpecialKey(int key, int, int) { scroll(*this, keyStep(key)); }

void ListBox::onKey(unsigned char key, int, int) {
    if (key == '\r') choose(*this, firstVisible);
}

void ListBox::onWheel(int lines) { scroll(*this, wheelStep(lines)); }

void ListBox::update() { blinkPhase = 1 - blinkPhase; }

void ListBox::onInputRules() {
    const unsigned start = startSelection();
    if (selected == (start == noSelection ? 0 : noSelection)) selected = start;
}

void ListBox::draw() {
    const ListBoxLayout area = layoutOf(*this);
    const Rect& list = area.list;
    drawBoxWithBlackArea(list);
    drawText(area.caption.left, area.caption.top, area.caption.width, 0, caption.c_str(), static_cast<int>(caption.size()));
    drawIcon(area.upArrow.left, area.upArrow.bottom(), upArrowImage);
    drawIcon(area.downArrow.left, area.downArrow.bottom(), downArrowImage);
    if (firstVisible >= items.size()) return;
    // Only the rows that fit; each item on its own row, as much of its first line as the row's width holds.
    const TextColour colour(styleOf(this).text);
    const std::size_t rows = rowsIn(list, items.size() - firstVisible);
    for (std::size_t k = 0; k < rows; ++k) {
        const std::size_t i = firstVisible + k;
        const float y = list.top - static_cast<float>(k) * cellSize;
        if (i == selected && focusOutlined()) {
            drawChoice(list, y, items[i]);
            continue;
        }
        if (i == selected && blinkPhase == 0) continue;
        drawText(list.left, y, list.width, 0, items[i].c_str(), static_cast<int>(items[i].size()));
    }
}

bool ListBox::drawsThroughBatch() const { return isExactly(*this); }

bool ListBox::takesKeys() const { return true; }

bool ListBox::takesWheel() const { return true; }

float ListBox::naturalHeight() const { return 5; }
