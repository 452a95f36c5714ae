// The number field: stepping, dragging and typed numbers, and the caption, the arrow cells and the value's field
// between them on the second cell row.
#include <zvk/widgets/number_field.h>

#include <GL/glut.h>
#include <zvk/overlay/colour.h>
#include <zvk/overlay/draw_text.h>
#include <zvk/widgets/icons.h>
#include <zvk/widgets/style.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <utility>

#include "callback.h"

namespace {

constexpr int typingBytes = 32;  // the typing's buffer, its terminating zero included
constexpr unsigned char escapeKey = 27;
constexpr float notDragging = std::numeric_limits<float>::quiet_NaN();

// The value as shown, held in place so that drawing it allocates nothing: the largest double has 309 digits.
struct Shown {
    char bytes[330];
    int length;
};

Shown shown(double value, int decimals) {
    Shown text{};
    text.length = std::min(std::snprintf(text.bytes, sizeof text.bytes, "%.*f", decimals, value),
                           static_cast<int>(sizeof text.bytes) - 1);
    // A value that rounds to zero has no sign: "-0.00" would show a step's rounding error.
    const bool zero = text.length > 1 && std::strspn(text.bytes + 1, "0.") == static_cast<std::size_t>(text.length - 1);
    if (text.bytes[0] != '-' || !zero) return text;
    std::memmove(text.bytes, text.bytes + 1, static_cast<std::size_t>(text.length));  // the terminating zero too
    --text.length;
    return text;
}

// The areas of a number field, from its rectangle, its bounds and the cell size: the arrows lie at the right end,
// as far apart as the wider bound shown needs, with a cell between each arrow and the value's field.
struct NumberLayout {
    Rect caption;  // from a cell in, up to the left arrow
    Rect leftArrow;
    Rect number;
    Rect rightArrow;  // a cell in from the right edge
};

NumberLayout layoutOf(const NumberField& field) {
    const int widest = std::max(shown(field.min, field.decimals).length, shown(field.max, field.decimals).length);
    const float c = cellSize, T = field.top - c, R = field.left + field.width - c;
    const Rect right{R - c, T, c, c}, number{right.left - c - static_cast<float>(widest) * c, T, static_cast<float>(widest) * c, c};
    const Rect leftArrow{number.left - 2 * c, T, c, c};
    return {{field.left + c, T, leftArrow.left - c - field.left, c}, leftArrow, number, right};
}

// The bounds and step are checked before the base registers the control.
const std::string& checkedCaption(const std::string& caption, double min, double max, double step) {
    if (!std::isfinite(min) || !std::isfinite(max) || !std::isfinite(step) || min > max || !(step > 0))
        throw "Invalid argument";
    return caption;
}

// A byte that begins typing a number.
bool beginsNumber(unsigned char key) { return (key >= '0' && key <= '9') || key == '-' || key == '+' || key == '.'; }

}  // namespace

NumberField::NumberField(float x, float y, float width, float height, const std::string& caption, double min,
                         double max, double step, std::function<void(double)> changeCallback)
    : TypedField(x, y, width, height, checkedCaption(caption, min, max, step), typingBytes),
      min(min),
      max(max),
      step(step),
      value(std::clamp(0.0, min, max)),
      changeCallback(std::move(changeCallback)),
      dragFrom(notDragging) {}

void NumberField::setValue(double v) {
    if (std::isnan(v)) return;
    value = std::clamp(v, min, max);
    requestRedraw();
}

void NumberField::setDecimals(int n) {
    decimals = std::clamp(n, 0, 9);
    requestRedraw();
}

bool NumberField::typing() const { return length > 0; }

// A step ends the typing.
void NumberField::stepBy(int steps) {
    setText("");
    change(value + steps * step);
}

// The callback may delete the field: nothing follows it.
void NumberField::change(double to) {
    const double before = value;
    setValue(to);
    if (value != before) callBack(changeCallback, value);
}

void NumberField::dragTo(float from, float x) {
    const float cells = std::trunc((x - from) / cellSize);
    if (!std::isnan(cells)) change(dragValue + static_cast<double>(cells) * step);
}

void NumberField::onEnter() {
    char* end = nullptr;
    const double typed = std::strtod(text.get(), &end);
    const bool number = end == text.get() + length && std::isfinite(typed);
    setText("");
    if (number) change(typed);
}

// A press on an arrow steps; elsewhere it begins a drag from the value, or edits the typing that shows. The drag
// follows the pointer (modern rules) and ends where the button is released over the field (both).
void NumberField::onMouse(int button, int state, float x, float y) {
    const NumberLayout area = layoutOf(*this);
    const float from = std::exchange(dragFrom, notDragging);
    if (state == GLUT_DOWN && area.leftArrow.contains(x, y)) return stepBy(-1);
    if (state == GLUT_DOWN && area.rightArrow.contains(x, y)) return stepBy(1);
    if (typing()) return TypedField::onMouse(button, state, x, y);
    if (state != GLUT_DOWN) return dragTo(from, x);
    dragFrom = x;
    dragValue = value;
}

void NumberField::onDrag(float x, float y) {
    if (typing()) return TypedField::onDrag(x, y);
    dragTo(dragFrom, x);
}

void NumberField::onSpecialKey(int key, int x, int y) {
    if (typing()) return TypedField::onSpecialKey(key, x, y);
    if (key == GLUT_KEY_LEFT) stepBy(-1);
    if (key == GLUT_KEY_RIGHT) stepBy(1);
}

// Keys reach the editing while the typing shows, or to begin it; Enter there comes back as onEnter.
void NumberField::onKey(unsigned char key, int x, int y) {
    if (key == escapeKey) return setText("");
    if (typing() || beginsNumber(key)) TypedField::onKey(key, x, y);
}

void NumberField::onWheel(int lines) { stepBy(lines < 0 ? 1 : lines > 0 ? -1 : 0); }

void NumberField::onFocusLost() {
    if (typing()) setText("");
}

int NumberField::nextChangeIn() const { return typing() ? TypedField::nextChangeIn() : -1; }

void NumberField::draw() {
    const NumberLayout area = layoutOf(*this);
    drawBoxWithBlackArea(area.number);
    drawText(area.caption.left, area.caption.top, area.caption.width, 0, caption.c_str(), static_cast<int>(caption.size()));
    drawIcon(area.leftArrow.left, area.leftArrow.bottom(), leftArrowImage);
    drawIcon(area.rightArrow.left, area.rightArrow.bottom(), rightArrowImage);
    if (typing()) return drawTyping(area.number);
    const TextColour colour(styleOf(this).text);
    const Shown text = shown(value, decimals);
    drawText(area.number.left, area.number.top, area.number.width, 0, text.bytes, text.length);
}

bool NumberField::drawsThroughBatch() const { return isExactly(*this); }

float NumberField::naturalHeight() const { return 3; }

Rect NumberField::fieldArea() const { return layoutOf(*this).number; }

bool NumberField::takesWheel() const { return true; }
