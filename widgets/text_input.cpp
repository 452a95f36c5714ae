// The text field: the classic editing at the end of a fixed buffer, the field's layout, its caret, scroll and
// selection as they are shown, and the prompt, field and text.
#include <zvk/widgets/text_input.h>

#include <GL/glut.h>
#include <zvk/overlay/colour.h>
#include <zvk/overlay/draw_text.h>
#include <zvk/overlay/drawing.h>
#include <zvk/overlay/text_line.h>
#include <zvk/widgets/registry.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <utility>

#include <zvk/widgets/style.h>

#include "../text/text_layout.h"
#include "callback.h"
#include "clock.h"
#include "input_rules.h"

namespace {

constexpr long long blinkPeriod = 1000;  // milliseconds: the caret is lit for the first half, then dark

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

// Characters the field shows side by side, one at least.
int fieldColumns(const TextInput& input) { return std::max(1, charsPerLine(layoutOf(input).field.width, input.maxLength)); }

}  // namespace

TextInput::TextInput(float x, float y, float width, float height, const std::string& caption, int maxLength,
                     std::function<void(const std::string&)> completionCallback)
    : Label(x, y, width, height, checkedCaption(caption, maxLength)),
      maxLength(maxLength),
      length(0),
      completionCallback(std::move(completionCallback)),
      text(std::make_unique<char[]>(static_cast<std::size_t>(maxLength))) {}

void TextInput::onMouse(int button, int state, float x, float y) {
    if (!rules().fieldsEdit || button != GLUT_LEFT_BUTTON) return;
    selecting = state == GLUT_DOWN && layoutOf(*this).field.contains(x, y);
    if (selecting) moveCaret(boundaryAt(x), false);
}

void TextInput::onDrag(float x, float) {
    if (selecting && rules().fieldsEdit) moveCaret(boundaryAt(x), true);
}

void TextInput::onSpecialKey(int key, int x, int y) {
    if (rules().fieldsEdit) return editSpecialKey(key);
    if (key == GLUT_KEY_LEFT) onKey('\b', x, y);
}

void TextInput::onKey(unsigned char key, int, int) {
    if (rules().fieldsEdit) return editKey(key);
    // The callback may delete this control: nothing follows it.
    if (key == '\r') return callBack(completionCallback, std::string(text.get()));
    if (key == '\b') {
        if (length > 0) text[--length] = 0;
    } else if (length < maxLength - 1) {
        text[length++] = static_cast<char>(key);
        text[length] = 0;
    }
    caretAt = anchorAt = length;
}

void TextInput::update() {
    caretLit = rules().fieldsEdit && focusedControl() == this && (clockMilliseconds() - caretSince) % blinkPeriod < blinkPeriod / 2;
    // The caret's cell stays in the field, and the field stays filled as far as the text allows.
    const int columns = fieldColumns(*this), at = caret();
    firstShown = std::clamp(firstShown, at - columns + 1, at);
    firstShown = std::clamp(firstShown, 0, std::max(0, length + 1 - columns));
}

void TextInput::draw() {
    const TextInputLayout area = layoutOf(*this);
    const Rect &prompt = area.prompt, &field = area.field;
    drawBoxWithBlackArea(field);
    if (5 * cellSize < height) drawText(prompt.left, prompt.top, prompt.width, prompt.height, caption.c_str(), static_cast<int>(caption.size()));
    const TextColour colour(styleOf(this).text);
    if (!rules().fieldsEdit) return drawText(field.left, field.top, field.width, field.height, text.get(), length);
    // The characters in view, the selected ones inverted, and the caret on the left column of its cell.
    const int first = std::clamp(firstShown, 0, length), shown = std::min(length - first, fieldColumns(*this));
    drawTextLine(field.left, field.bottom(), text.get(), first, shown, selectionBegin(), selectionEnd());
    if (!caretLit) return;
    static const float black[4] = {0, 0, 0, 1};
    const bool onSelection = selectionBegin() <= caret() && caret() < selectionEnd();
    drawCaretBar(textLineCellX(field.left, caret() - first), field.bottom(), onSelection ? black : textColour());
}

bool TextInput::drawsThroughBatch() const { return isExactly(*this); }

bool TextInput::takesTyping() const { return true; }

bool TextInput::takesKeys() const { return true; }

void TextInput::setText(const std::string& newText) {
    length = static_cast<int>(std::min(std::strlen(newText.c_str()), static_cast<std::size_t>(maxLength - 1)));
    std::memcpy(text.get(), newText.data(), static_cast<std::size_t>(length));
    text[length] = 0;
    moveCaret(length, false);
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
    const float cells = std::floor((x - layoutOf(*this).field.left) / cellSize + 0.5f);
    // Clamped as a float first: a point far outside the field has no int of its own.
    const float column = std::clamp(cells, -1.0f, static_cast<float>(maxLength));
    return firstShown + static_cast<int>(column);
}
