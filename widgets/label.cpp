// The label: its caption's first line, one empty cell row below its top edge.
#include <zvk/widgets/label.h>

#include <zvk/overlay/draw_text.h>

#include <string>

#include "input.h"

Label::Label(float x, float y, float width, float height, const std::string& caption)
    : Widget(x, y, width, height), caption(caption) {}

Label::~Label() = default;

void Label::draw() {
    // Under the modern rules a label shows its text up to the first line break.
    const std::size_t shown = linesBreak() ? caption.find('\n') : std::string::npos;
    const int length = static_cast<int>(shown == std::string::npos ? caption.size() : shown);
    drawText(left, top - cellSize, width, 0, caption.c_str(), length);
}

bool Label::drawsThroughBatch() const { return isExactly(*this); }

bool Label::takesKeys() const { return false; }

float Label::naturalHeight() const { return 2; }
