// The text view: scrolling by wrapped lines, and the black text area with its arrows.
#include "text_view.h"

#include <GL/glut.h>

#include "../frame/frame.h"
#include "../frame/registry.h"
#include "../text/draw_text.h"
#include "../text/text_layout.h"
#include "icons.h"
#include "rect.h"

namespace {

void scrollUp(int& lines) {
    if (lines > 0) --lines;
}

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

}  // namespace

TextView::TextView(float x, float y, float width, float height, const std::string& text)
    : Label(x, y, width, height, text), scrollLines(0) {}

void TextView::onMouse(int, int state, float x, float y) {
    if (state != GLUT_DOWN) return;
    const TextViewLayout area = layoutOf(*this);
    if (area.upArrow.contains(x, y)) scrollUp(scrollLines);
    if (area.downArrow.contains(x, y)) ++scrollLines;
}

void TextView::onSpecialKey(int key, int, int) {
    if (key == GLUT_KEY_UP || key == GLUT_KEY_PAGE_UP) scrollUp(scrollLines);
    if (key == GLUT_KEY_DOWN || key == GLUT_KEY_PAGE_DOWN) ++scrollLines;
}

void TextView::onWheel(int lines) {
    if (lines > 0) ++scrollLines;
    if (lines < 0) scrollUp(scrollLines);
}

void TextView::draw() {
    const TextViewLayout area = layoutOf(*this);
    const Rect& text = area.text;
    const int len = static_cast<int>(caption.size());
    const int N = charsPerLine(text.width, len + 1);  // more than the caption holds still skips no line
    drawFrameWithBlackArea(text.left, text.bottom(), text.right(), text.top);
    // Skip scrollLines lines while a full line remains, undoing one surplus skip per frame; with no room for a
    // character there is no line to skip and no text to show.
    int start = N > 0 ? 0 : len;
    for (int i = 0; N > 0 && i < scrollLines; ++i) {
        if (start + N > len) {
            --scrollLines;
            break;
        }
        start = wrapLine(caption.c_str(), start, len, N).next;
    }
    drawText(text.left, text.top, text.width, text.height, caption.c_str() + start, len - start);
    drawIcon(area.upArrow.left, area.upArrow.bottom(), upArrowImage);
    drawIcon(area.downArrow.left, area.downArrow.bottom(), downArrowImage);
}

bool TextView::drawsThroughBatch() const { return isExactly(*this); }
