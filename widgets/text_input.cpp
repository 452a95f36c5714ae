// The text field: its layout, its caret, scroll and selection as they are shown, and the prompt, field and text;
// how it edits is one of two pieces that the input rules choose (text_editing.h).
#include <zvk/widgets/text_input.h>

#include <zvk/overlay/colour.h>
#include <zvk/overlay/draw_text.h>
#include <zvk/overlay/drawing.h>
#include <zvk/widgets/registry.h>
#include <zvk/widgets/style.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <utility>

#include "../view/cells.h"
#include "clock.h"
#include "input_rules.h"
#include "text_editing.h"

namespace {

constexpr long long blinkPeriod = 1000;  // milliseconds: the caret is lit for the first half, then dark

// The buffer needs room for its terminating zero; checked before the base registers the control.
const std::string& checkedCaption(const std::string& caption, int maxLength) {
    if (maxLength < 1) throw "Invalid argument";
    return caption;
}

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

int TextInput::fieldColumns() const { return std::max(1, cellsIn(fieldArea().width, maxLength)); }

TextInput::TextInput(float x, float y, float width, float height, const std::string& caption, int maxLength,
                     std::function<void(const std::string&)> completionCallback)
    : Label(x, y, width, height, checkedCaption(caption, maxLength)),
      maxLength(maxLength),
      length(0),
      completionCallback(std::move(completionCallback)),
      text(std::make_unique<char[]>(static_cast<std::size_t>(maxLength))) {}

const TextInput::Editing& TextInput::editing() const {
    static const AppendEditing appending;
    static const CaretEditing atCaret;
    if (rules().fieldsEdit) return atCaret;
    return appending;
}

void TextInput::onMouse(int button, int state, float x, float y) { editing().onMouse(*this, button, state, x, y); }

void TextInput::onDrag(float x, float) { editing().onDrag(*this, x); }

void TextInput::onSpecialKey(int key, int x, int y) { editing().onSpecialKey(*this, key, x, y); }

void TextInput::onKey(unsigned char key, int x, int y) { editing().onKey(*this, key, x, y); }

void TextInput::update() {
    caretLit = editing().showsCaret() && focusedControl() == this &&
               (clockMilliseconds() - caretSince) % blinkPeriod < blinkPeriod / 2;
    // The caret's cell stays in the field, and the field stays filled as far as the text allows.
    const int columns = fieldColumns(), at = caret();
    firstShown = std::clamp(firstShown, at - columns + 1, at);
    firstShown = std::clamp(firstShown, 0, std::max(0, length + 1 - columns));
}

int TextInput::nextChangeIn() const {
    if (!editing().showsCaret() || focusedControl() != this) return -1;
    const long long half = blinkPeriod / 2;
    return static_cast<int>(half - (clockMilliseconds() - caretSince) % half);
}

void TextInput::draw() {
    const Rect prompt = promptArea(*this), field = fieldArea();
    drawBoxWithBlackArea(field);
    if (5 * cellSize < height) drawText(prompt.left, prompt.top, prompt.width, prompt.height, caption.c_str(), static_cast<int>(caption.size()));
    const TextColour colour(styleOf(this).text);
    editing().drawText(*this, field);
}

bool TextInput::drawsThroughBatch() const { return isExactly(*this); }

bool TextInput::takesTyping() const { return true; }

bool TextInput::takesKeys() const { return true; }

std::string TextInput::textString() const { return text.get(); }

void TextInput::setText(const std::string& newText) {
    length = static_cast<int>(std::min(std::strlen(newText.c_str()), static_cast<std::size_t>(maxLength - 1)));
    std::memcpy(text.get(), newText.data(), static_cast<std::size_t>(length));
    text[length] = 0;
    moveCaret(length, false);
    requestRedraw();
}

int TextInput::caret() const { return std::clamp(caretAt, 0, length); }

int TextInput::selectionAnchor() const { return std::clamp(anchorAt, 0, length); }

int TextInput::selectionBegin() const { return std::min(caret(), selectionAnchor()); }

int TextInput::selectionEnd() const { return std::max(caret(), selectionAnchor()); }

void TextInput::moveCaret(int at, bool extend) {
    caretAt = std::clamp(at, 0, length);
    if (!extend) anchorAt = caretAt;
    caretSince = clockMilliseconds();
}

int TextInput::boundaryAt(float x) const {
    const float cells = std::floor((x - fieldArea().left) / cellSize + 0.5f);
    // A point that is no number (a window one pixel wide divides by zero) has no boundary: the caret stays.
    if (std::isnan(cells)) return caret();
    // Clamped as a float first: a point far outside the field has no int of its own.
    const float column = std::clamp(cells, -1.0f, static_cast<float>(maxLength));
    return firstShown + static_cast<int>(column);
}

float TextInput::naturalHeight() const { return 6; }
