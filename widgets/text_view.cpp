// The text view: scrolling by wrapped lines, and the black text area with its arrows.
#include "text_view.h"

#include <GL/glut.h>

#include "../frame/frame.h"
#include "../frame/registry.h"
#include "../text/draw_text.h"
#include "../text/text_layout.h"
#include "icons.h"

namespace {

void scrollUp(int& lines) {
    if (lines > 0) --lines;
}

}  // namespace

TextView::TextView(float x, float y, float width, float height, const std::string& text)
    : Label(x, y, width, height, text), scrollLines(0) {}

void TextView::onMouse(int, int state, float x, float y) {
    if (state != 0) return;
    const float c = cellSize, T = top, R = left + width, B = T - height;
    if (hitRect(x, y, R - c, T, c, c)) scrollUp(scrollLines);
    if (hitRect(x, y, R - c, B + c, c, c)) ++scrollLines;
}

void TextView::onSpecialKey(int key, int, int) {
    if (key == GLUT_KEY_UP || key == GLUT_KEY_PAGE_UP) scrollUp(scrollLines);
    if (key == GLUT_KEY_DOWN || key == GLUT_KEY_PAGE_DOWN) ++scrollLines;
}

void TextView::draw() {
    const float c = cellSize, L = left, T = top, W = width, H = height, R = L + W, B = T - H;
    const int len = static_cast<int>(caption.size());
    const int N = charsPerLine(W - 2 * c, len + 1);  // more than the caption holds still skips no line
    drawFrame();
    drawBlackArea(L + c, B + c, R - c, T - c);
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
    drawText(L + c, T - c, W - 2 * c, H - 2 * c, caption.c_str() + start, len - start);
    drawIcon(R - c, T - c, upArrowImage);
    drawIcon(R - c, B, downArrowImage);
}
