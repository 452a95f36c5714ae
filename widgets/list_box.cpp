// The list box: scrolling, choosing, and the caption, list area, arrows and blinking rows.
#include "list_box.h"

#include <GL/glut.h>

#include <cstddef>

#include "../frame/frame.h"
#include "../frame/registry.h"
#include "../text/draw_text.h"
#include "icons.h"

namespace {

void scrollUp(ListBox& box) {
    if (box.firstVisible > 0) --box.firstVisible;
}

void scrollDown(ListBox& box) {
    if (box.firstVisible + 1 < box.items.size()) ++box.firstVisible;
}

// Marks item i as chosen and reports it, if there is a callback and such an item.
void choose(ListBox& box, std::size_t i) {
    if (!box.selectionCallback || i >= box.items.size()) return;
    box.selected = static_cast<unsigned>(i);
    box.selectionCallback(box.items[i]);
}

}  // namespace

ListBox::ListBox(float x, float y, float width, float height, const std::string& caption,
                 void (*selectionCallback)(const std::string&))
    : Label(x, y, width, height, caption),
      selected(0),
      blinkPhase(0),
      firstVisible(0),
      selectionCallback(selectionCallback) {}

void ListBox::addItem(const std::string& item) { items.push_back(item); }

void ListBox::onMouse(int, int state, float x, float y) {
    if (state != 0) return;
    const float c = cellSize, L = left, T = top, R = L + width, B = T - height;
    if (hitRect(x, y, R - c, T - 3 * c, c, c)) scrollUp(*this);
    if (hitRect(x, y, R - c, B + c, c, c)) scrollDown(*this);
    // The list area; its top edge belongs to the row above it.
    if (L + c <= x && x <= R - c && B + c <= y && y < T - 3 * c)
        choose(*this, firstVisible + static_cast<std::size_t>((T - 3 * c - y) / c));
}

void ListBox::onSpecialKey(int key, int, int) {
    if (key == GLUT_KEY_UP || key == GLUT_KEY_PAGE_UP) scrollUp(*this);
    if (key == GLUT_KEY_DOWN || key == GLUT_KEY_PAGE_DOWN) scrollDown(*this);
}

void ListBox::onKey(unsigned char key, int, int) {
    if (key == '\r') choose(*this, firstVisible);
}

void ListBox::draw() {
    const float c = cellSize, L = left, T = top, W = width, H = height, R = L + W, B = T - H;
    blinkPhase = 1 - blinkPhase;
    drawFrame();
    drawBlackArea(L + c, B + c, R - c, T - 3 * c);
    drawText(L + c, T - c, W - 2 * c, 0, caption.c_str(), static_cast<int>(caption.size()));
    drawIcon(R - c, T - 4 * c, upArrowImage);
    drawIcon(R - c, B, downArrowImage);
    // Every item from the first row on, one row lower each, past the box's bottom if need be.
    for (std::size_t i = firstVisible; i < items.size(); ++i) {
        if (i == selected && blinkPhase == 0) continue;
        const float y = T - 3 * c - static_cast<float>(i - firstVisible) * c;
        drawText(L + c, y, W - 2 * c, H - 4 * c, items[i].c_str(), static_cast<int>(items[i].size()));
    }
}
