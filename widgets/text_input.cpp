// The text field: its prompt and field areas, the prompt, field and text drawn, and Enter handing the text over;
// the typing itself is the typed field's (typed_field.cpp).
#include <zvk/widgets/text_input.h>

#include <zvk/overlay/draw_text.h>
#include <zvk/overlay/drawing.h>

#include <utility>

#include "callback.h"

namespace {

// The prompt's area, from the second cell row down to the field.
Rect promptArea(const TextInput& input) {
    const float c = cellSize;
    return {input.left + c, input.top - 2 * c, input.width - 2 * c, input.height - 3 * c};
}

}  // namespace

Rect TextInput::fieldArea() const {
    const float c = cellSize;
    return {left + c, bottom() + 2 * c, width - 2 * c, c};
}

TextInput::TextInput(float x, float y, float width, float height, const std::string& caption, int maxLength,
                     std::function<void(const std::string&)> completionCallback)
    : TypedField(x, y, width, height, caption, maxLength), completionCallback(std::move(completionCallback)) {}

void TextInput::draw() {
    const Rect prompt = promptArea(*this), field = fieldArea();
    drawBoxWithBlackArea(field);
    if (5 * cellSize < height) drawText(prompt.left, prompt.top, prompt.width, prompt.height, caption.c_str(), static_cast<int>(caption.size()));
    drawTyping(field);
}

bool TextInput::drawsThroughBatch() const { return isExactly(*this); }

std::string TextInput::textString() const { return text.get(); }

void TextInput::onEnter() { callBack(completionCallback, textString()); }

float TextInput::naturalHeight() const { return 6; }
