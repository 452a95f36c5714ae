// The text view: scrolling by wrapped lines, and the black text area with its arrows.
#include <zvk/widgets/text_view.h>

#include <GL/glut.h>
#include <zvk/overlay/draw_text.h>
#include <zvk/widgets/icons.h>

#include <algorithm>

#include "../text/text_layout.h"
#include "scrolling.h"

namespace {

// The areas of a text view, from its rectangle and the cell size.
struct TextViewLayout {
    Rect text;       // the black text area inside a one-cell margin
    Rect upArrow;    // the top-right corner cell
    Rect downArrow;  // the bottom-right corner cell
};

TextViewLayout layoutOf(const TextView& view) {
    const float c = cellSize, L = view.left, T = view.top, W = view.width, H = view.height, R = L + W, B = T - H;
    return {{L + c, T - c, W - 2 * c, H - 2 * c}, {R - c, T, c, c}, {R - c, B + c, c, c}};
}

// The wrapped lines of the caption in the text area: its length and the characters a line holds (more than the
// caption holds still skips no line; none when there is no room for a character).
struct Wrapping {
    int length;
    int perLine;
};

Wrapping wrappingOf(const TextView& view) {
    const int length = static_cast<int>(view.caption.size());
    return {length, charsPerLine(layoutOf(view).text.width, length + 1)};
}

// Where the text starts after skipping up to `lines` wrapped lines, each skipped only while a full line remains;
// with no room for a character there is no line to skip and no text to show. `skipped` counts the lines skipped.
int startAfter(const TextView& view, const Wrapping& wrap, int lines, int& skipped) {
    skipped = 0;
    if (wrap.perLine <= 0) return wrap.length;
    int start = 0;
    for (; skipped < lines && start + wrap.perLine <= wrap.length; ++skipped)
        start = wrapLine(view.caption.c_str(), start, wrap.length, wrap.perLine).next;
    return start;
}

// The most lines the text lets the view skip.
int lastScroll(const TextView& view) {
    int skipped = 0;
    startAfter(view, wrappingOf(view), static_cast<int>(view.caption.size()), skipped);
    return skipped;
}

}  // namespace

TextView::TextView(float x, float y, float width, float height, const std::string& text)
    : Label(x, y, width, height, text), scrollLines(0) {}

void TextView::onMouse(int, int state, float x, float y) {
    if (state != GLUT_DOWN) return;
    const TextViewLayout area = layoutOf(*this);
    scrollLines = pressedOnArrows(scrollLines, lastScroll(*this), area.upArrow, area.downArrow, x, y);
}

void TextView::onSpecialKey(int key, int, int) { scrollLines = scrolled(scrollLines, keyStep(key), lastScroll(*this)); }

void TextView::onWheel(int lines) { scrollLines = scrolled(scrollLines, wheelStep(lines), lastScroll(*this)); }

void TextView::update() { scrollLines = std::min(scrollLines, lastScroll(*this)); }

void TextView::draw() {
    const TextViewLayout area = layoutOf(*this);
    const Rect& text = area.text;
    int skipped = 0;
    const Wrapping wrap = wrappingOf(*this);
    const int start = startAfter(*this, wrap, scrollLines, skipped);
    drawBoxWithBlackArea(text);
    drawText(text.left, text.top, text.width, text.height, caption.c_str() + start, wrap.length - start);
    drawIcon(area.upArrow.left, area.upArrow.bottom(), upArrowImage);
    drawIcon(area.downArrow.left, area.downArrow.bottom(), downArrowImage);
}

bool TextView::drawsThroughBatch() const { return isExactly(*this); }

bool TextView::takesKeys() const { return true; }
