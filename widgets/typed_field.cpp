// The typed field: its buffer, its caret, scroll and selection as they are shown, and the caret's blink; how it
// edits is one of two pieces that the input rules choose (text_editing.h).
#include <zvk/widgets/typed_field.h>

#include <zvk/overlay/colour.h>
#include <zvk/widgets/registry.h>
#include <zvk/widgets/style.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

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

}  // namespace

TypedField::TypedField(float x, float y, float width, float height, const std::string& caption, int maxLength)
    : Label(x, y, width, height, checkedCaption(caption, maxLength)),
      maxLength(maxLength),
      length(0),
      text(std::make_unique<char[]>(static_cast<std::size_t>(maxLength))) {}

int TypedField::fieldColumns() const { return std::max(1, cellsIn(fieldArea().width, maxLength)); }

const TypedField::Editing& TypedField::editing() const {
    static const AppendEditing appending;
    static const CaretEditing atCaret;
    if (rules().fieldsEdit) return atCaret;
    return appending;
}

void TypedField::onMouse(int button, int state, float x, float y) { editing().onMouse(*this, button, state, x, y); }

void TypedField::onDrag(float x, float) { editing().onDrag(*this, x); }

void TypedField::onSpecialKey(int key, int x, int y) { editing().onSpecialKey(*this, key, x, y); }

void TypedField::onKey(unsigned char key, int x, int y) { editing().onKey(*this, key, x, y); }

void TypedField::update() {
    caretLit = editing().showsCaret() && focusedControl() == this &&
               (clockMilliseconds() - caretSince) % blinkPeriod < blinkPeriod / 2;
    // The caret's cell stays in the field, and the field stays filled as far as the text allows.
    const int columns = fieldColumns(), at = caret();
    firstShown = std::clamp(firstShown, at - columns + 1, at);
    firstShown = std::clamp(firstShown, 0, std::max(0, length + 1 - columns));
}

int TypedField::nextChangeIn() const {
    if (!editing().showsCaret() || focusedControl() != this) return -1;
    const long long half = blinkPeriod / 2;
    return static_cast<int>(half - (clockMilliseconds() - caretSince) % half);
}

void TypedField::drawTyping(const Rect& area) const {
    const TextColour colour(styleOf(this).text);
    editing().drawText(*this, area);
}

bool TypedField::takesTyping() const { return true; }

bool TypedField::takesKeys() const { return true; }

void TypedField::setText(const std::string& newText) {
    length = static_cast<int>(std::min(std::strlen(newText.c_str()), static_cast<std::size_t>(maxLength - 1)));
    std::memcpy(text.get(), newText.data(), static_cast<std::size_t>(length));
    text[length] = 0;
    moveCaret(length, false);
    requestRedraw();
}

int TypedField::caret() const { return std::clamp(caretAt, 0, length); }

int TypedField::selectionAnchor() const { return std::clamp(anchorAt, 0, length); }

int TypedField::selectionBegin() const { return std::min(caret(), selectionAnchor()); }

int TypedField::selectionEnd() const { return std::max(caret(), selectionAnchor()); }

void TypedField::moveCaret(int at, bool extend) {
    caretAt = std::clamp(at, 0, length);
    if (!extend) anchorAt = caretAt;
    caretSince = clockMilliseconds();
}

int TypedField::boundaryAt(float x) const {
    const float cells = std::floor((x - fieldArea().left) / cellSize + 0.5f);
    // A point that is no number (a window one pixel wide divides by zero) has no boundary: the caret stays.
    if (std::isnan(cells)) return caret();
    // Clamped as a float first: a point far outside the field has no int of its own.
    const float column = std::clamp(cells, -1.0f, static_cast<float>(maxLength));
    return firstShown + static_cast<int>(column);
}
