// The text field: editing at the end of a fixed buffer, and the prompt, field and text.
#include <zvk/widgets/text_input.h>

#include <GL/glut.h>
#include <zvk/overlay/draw_text.h>
#include <zvk/overlay/drawing.h>

#include <cstddef>
#include <utility>

#include <zvk/widgets/style.h>

#include "../overlay/pass.h"
#include "callback.h"

namespace {

// The buffer needs room for its terminating zero; checked before the base registers the control.
const std::string& checkedCaption(const std::string& caption, int maxLength) {
    if (maxLength < 1) throw "Invalid argument";
    return caption;
}

// The areas of a text input, from its rectangle and the cell size.
struct TextInputLayout {
    Rect prompt;  // from the second cell row down to the field
    Rect field;   // the black one-line field above the bottom margin
};

TextInputLayout layoutOf(const TextInput& input) {
    const float c = cellSize, L = input.left, T = input.top, W = input.width, H = input.height, B = T - H;
    return {{L + c, T - 2 * c, W - 2 * c, H - 3 * c}, {L + c, B + 2 * c, W - 2 * c, c}};
}

}  // namespace

TextInput::TextInput(float x, float y, float width, float height, const std::string& caption, int maxLength,
                     std::function<void(const std::string&)> completionCallback)
    : Label(x, y, width, height, checkedCaption(caption, maxLength)),
      maxLength(maxLength),
      length(0),
      completionCallback(std::move(completionCallback)),
      text(std::make_unique<char[]>(static_cast<std::size_t>(maxLength))) {}

void TextInput::onSpecialKey(int key, int x, int y) {
    if (key == GLUT_KEY_LEFT) onKey('\b', x, y);
}

void TextInput::onKey(unsigned char key, int, int) {
    if (key == '\b') {
        if (length > 0) text[--length] = 0;
    } else if (key == '\r') {
        callBack(completionCallback, std::string(text.get()));
    } else if (length < maxLength - 1) {
        text[length++] = static_cast<char>(key);
        text[length] = 0;
    }
}

void TextInput::draw() {
    const TextInputLayout area = layoutOf(*this);
    const Rect &prompt = area.prompt, &field = area.field;
    drawBoxWithBlackArea(field);
    if (5 * cellSize < height) drawText(prompt.left, prompt.top, prompt.width, prompt.height, caption.c_str(), static_cast<int>(caption.size()));
    const TextColour colour(styleOf(this).text);
    drawText(field.left, field.top, field.width, field.height, text.get(), length);
}

bool TextInput::drawsThroughBatch() const { return isExactly(*this); }

bool TextInput::takesTyping() const { return true; }

bool TextInput::takesKeys() const { return true; }
