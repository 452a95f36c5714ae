// The text view: scrolling by wrapped lines, and the black text area with its arrows.
#include <zvk/widgets/text_view.h>

#include <GL/glut.h>
#include <zvk/overlay/colour.h>
#include <zvk/overlay/draw_text.h>
#include <zvk/widgets/icons.h>

#include <algorithm>

#include <zvk/widgets/style.h>

#include "../view/cells.h"
#include "scrolling.h"
#include "input.h"
#include "wrapped_lines.h"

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

// The characters a line of the text area holds: more than the caption holds still skips no line; none when there
// is no room for a character.
int perLineOf(const TextView& view) {
    return cellsIn(layoutOf(view).text.width, static_cast<int>(view.caption.size()) + 1);
}

}  // namespace

TextView::TextView(float x, float y, float width, float height, const std::string& text)
    : Label(x, y, width, height, text), scrollLines(0), lines(std::make_unique<WrappedLines>()) {}

TextView::~TextView() = default;

int TextView::lastScroll() {
    const bool breaks = linesBreak();
    lines->update(caption, perLineOf(*this), breaks);
    if (!breaks) return lines->skippable();
    // Under the modern rules the last line ends in the bottom row, and the view stays full while it can.
    return std::max(0, lines->skippable() - cellsIn(layoutOf(*this).text.height, lines->skippable()));
}

void TextView::append(const std::string& text) {
    const bool atEnd = scrollLines >= lastScroll();
    caption += text;
    if (follow && atEnd) scrollToEnd();
    requestRedraw();
}

void TextView::appendLine(const std::string& text) {
    append(caption.empty() ? text : "\n" + text);
    keepMaxLines();
}

void TextView::setMaxLines(int n) {
    maxLines = std::max(n, 0);
    keepMaxLines();
}

void TextView::keepMaxLines() {
    if (maxLines == 0) return;
    // From the end back to the line break before the last maxLines lines: the time of the lines kept.
    std::size_t at = caption.size();
    for (int kept = 0; kept < maxLines && at != std::string::npos && at > 0; ++kept) at = caption.rfind('\n', at - 1);
    if (at == std::string::npos || at == 0) return;
    const int dropped = static_cast<int>(at) + 1;
    const bool breaks = linesBreak();
    lines->update(caption, perLineOf(*this), breaks);
    caption.erase(0, static_cast<std::size_t>(dropped));
    // Where line breaks end lines the dropped text ends at a line's start, and the lines after it stay as they are,
    // those in view in view; else they are wrapped again when next asked for.
    if (breaks) scrollLines = std::max(0, scrollLines - lines->dropFront(dropped));
    requestRedraw();
}

void TextView::scrollToEnd() {
    scrollLines = lastScroll();
    requestRedraw();
}

void TextView::onMouse(int, int state, float x, float y) {
    if (state != GLUT_DOWN) return;
    const TextViewLayout area = layoutOf(*this);
    scrollLines = pressedOnArrows(scrollLines, lastScroll(), area.upArrow, area.downArrow, x, y);
}

void TextView::onSpecialKey(int key, int, int) { scrollLines = scrolled(scrollLines, keyStep(key), lastScroll()); }

void TextView::onWheel(int lines) { scrollLines = scrolled(scrollLines, wheelStep(lines), lastScroll()); }

void TextView::update() { scrollLines = std::min(scrollLines, lastScroll()); }

void TextView::draw() {
    const TextViewLayout area = layoutOf(*this);
    const Rect& text = area.text;
    const int length = static_cast<int>(caption.size()), perLine = perLineOf(*this);
    // Drawing changes nothing: lines made by the update are used where they fit the caption, else made for this
    // draw alone. With no room for a character there is no text to show.
    int start = length;
    const bool breaks = linesBreak();
    if (perLine > 0 && lines->fits(caption, perLine, breaks)) {
        start = lines->startAfter(scrollLines);
    } else if (perLine > 0) {
        WrappedLines now;
        now.update(caption, perLine, breaks);
        start = now.startAfter(scrollLines);
    }
    drawBoxWithBlackArea(text);
    {
        const TextColour colour(styleOf(this).text);
        drawText(text.left, text.top, text.width, text.height, caption.c_str() + start, length - start,
                 breaks ? LineBreaks::endLines : LineBreaks::asCells);
    }
    drawIcon(area.upArrow.left, area.upArrow.bottom(), upArrowImage);
    drawIcon(area.downArrow.left, area.downArrow.bottom(), downArrowImage);
}

bool TextView::drawsThroughBatch() const { return isExactly(*this); }

bool TextView::takesKeys() const { return true; }

bool TextView::takesWheel() const { return true; }

float TextView::naturalHeight() const { return 3; }
