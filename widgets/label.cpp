// The label: its caption's first line, one empty cell row below its top edge.
#include <zvk/widgets/label.h>

#include <zvk/overlay/draw_text.h>

Label::Label(float x, float y, float width, float height, const std::string& caption)
    : Widget(x, y, width, height), caption(caption) {}

Label::~Label() = default;

void Label::draw() {
    drawText(left, top - cellSize, width, 0, caption.c_str(), static_cast<int>(caption.size()));
}

bool Label::drawsThroughBatch() const { return isExactly(*this); }

bool Label::takesKeys() const { return false; }

float Label::naturalHeight() const { return 2; }
