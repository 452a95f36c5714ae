// The check box: toggling, and its box, its cell and its caption on the second cell row.
#include <zvk/widgets/checkbox.h>

#include <GL/glut.h>
#include <zvk/overlay/draw_text.h>
#include <zvk/widgets/icons.h>

#include <utility>

#include "callback.h"
#include "input.h"

namespace {

void toggle(Checkbox& box) {
    box.checked = !box.checked;
    callBack(box.toggleCallback, box.checked);
}

}  // namespace

Checkbox::Checkbox(float x, float y, float width, float height, const std::string& caption,
                   std::function<void(bool)> toggleCallback)
    : Label(x, y, width, height, caption), checked(false), toggleCallback(std::move(toggleCallback)) {}

void Checkbox::onMouse(int, int state, float, float) {
    if (state == GLUT_DOWN) toggle(*this);
}

void Checkbox::onKey(unsigned char key, int, int) {
    if (pressesFocused(key)) toggle(*this);
}

// The cell one cell in on the second row, the caption two cells after it.
void Checkbox::draw() {
    const float c = cellSize;
    drawFrame();
    drawIcon(left + c, top - 2 * c, checked ? checkedImage : uncheckedImage);
    drawText(left + 3 * c, top - c, width - 4 * c, 0, caption.c_str(), static_cast<int>(caption.size()));
}

bool Checkbox::drawsThroughBatch() const { return isExactly(*this); }

bool Checkbox::takesKeys() const { return true; }

float Checkbox::naturalHeight() const { return 3; }
