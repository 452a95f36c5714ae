// The control base: placement, registration and the bevelled box.
#include <zvk/widgets/widget.h>

#include <zvk/overlay/drawing.h>

#include "widget_registry.h"

namespace {

// A placement fraction must lie in [0, 1]; the negated test rejects NaN too.
float checkedFraction(float value) {
    if (value > 1 || !(value >= 0)) throw "Invalid argument";
    return value;
}

}  // namespace

Widget::Widget(float x, float y, float width, float height)
    : Rect{2 * checkedFraction(x) - 1, 1 - 2 * checkedFraction(y), 2 * checkedFraction(width), 2 * checkedFraction(height)} {
    // Reached only once all four fractions have passed, so a rejected placement leaves nothing
    // registered.
    registerWidget(this);
}

Widget::~Widget() { unregisterWidget(this); }

void Widget::onMouse(int, int, float, float) {}
void Widget::onSpecialKey(int, int, int) {}
void Widget::onKey(unsigned char, int, int) {}
void Widget::onWheel(int) {}
void Widget::onDrag(float, float) {}
void Widget::onInputRules() {}
void Widget::update() {}
// -1 means no change is due by itself.
int Widget::nextChangeIn() const { return -1; }
float Widget::naturalHeight() const { return 3; }  // a box around one row
void Widget::draw() { drawFrame(); }
bool Widget::drawsThroughBatch() const { return false; }
bool Widget::takesKeys() const { return true; }

bool Widget::takesWheel() const { return false; }

Rect Widget::focusArea() const { return *this; }
bool Widget::takesTyping() const { return false; }
bool Widget::takesEveryKey() const { return false; }
void Widget::onFocusLost() {}

void Widget::drawFrame() const { drawBox(*this); }

// The leading :: picks the free function; unqualified, the name would find this one-argument
// member and not compile.
void Widget::drawBoxWithBlackArea(const Rect& area) const { ::drawBoxWithBlackArea(*this, area); }
