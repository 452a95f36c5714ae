// The choice: stepping through the options, and the caption, the arrow cells and the option between them on the
// second cell row.
#include <zvk/widgets/choice.h>

#include <GL/glut.h>
#include <zvk/overlay/draw_text.h>
#include <zvk/widgets/icons.h>

#include <utility>

#include "callback.h"
#include "within_list.h"

namespace {

// The areas of a choice, from its rectangle, its options and the cell size: the arrows lie at the right end, as far
// apart as the longest option needs, with a cell between each arrow and the option.
struct ChoiceLayout {
    Rect caption;     // from a cell in, up to the left arrow
    Rect leftArrow;
    Rect option;      // between the arrows
    Rect rightArrow;  // a cell in from the right edge
};

ChoiceLayout layoutOf(const Choice& choice) {
    std::size_t longest = 0;
    for (const std::string& option : choice.options) longest = std::max(longest, option.size());
    const float c = cellSize, T = choice.top - c, R = choice.left + choice.width - c;
    const float optionWidth = static_cast<float>(longest) * c;
    const Rect right{R - c, T, c, c}, option{right.left - c - optionWidth, T, optionWidth, c};
    const Rect leftArrow{option.left - 2 * c, T, c, c};
    return {{choice.left + c, T, leftArrow.left - c - choice.left, c}, leftArrow, option, right};
}

int withinOptions(const Choice& choice, int i) { return withinList(i, choice.options.size()); }

}  // namespace

Choice::Choice(float x, float y, float width, float height, const std::string& caption, std::vector<std::string> options,
               std::function<void(int)> changeCallback)
    : Label(x, y, width, height, caption), options(std::move(options)), index(0), changeCallback(std::move(changeCallback)) {}

void Choice::setIndex(int i) {
    index = withinOptions(*this, i);
    requestRedraw();
}

// From the option shown, whatever a program wrote into the index.
void Choice::step(int by) {
    const int before = withinOptions(*this, index);
    setIndex(before + by);
    if (index != before) callBack(changeCallback, index);
}

void Choice::onMouse(int, int state, float x, float y) {
    if (state != GLUT_DOWN) return;
    const ChoiceLayout area = layoutOf(*this);
    if (area.leftArrow.contains(x, y)) step(-1);
    if (area.rightArrow.contains(x, y)) step(1);
}

void Choice::onSpecialKey(int key, int, int) {
    if (key == GLUT_KEY_LEFT) step(-1);
    if (key == GLUT_KEY_RIGHT) step(1);
}

void Choice::onWheel(int lines) { step(lines > 0 ? 1 : lines < 0 ? -1 : 0); }

void Choice::draw() {
    const ChoiceLayout area = layoutOf(*this);
    drawFrame();
    drawText(area.caption.left, area.caption.top, area.caption.width, 0, caption.c_str(), static_cast<int>(caption.size()));
    drawIcon(area.leftArrow.left, area.leftArrow.bottom(), leftArrowImage);
    drawIcon(area.rightArrow.left, area.rightArrow.bottom(), rightArrowImage);
    if (options.empty()) return;
    const std::string& option = options[static_cast<std::size_t>(withinOptions(*this, index))];
    drawText(area.option.left, area.option.top, area.option.width, 0, option.c_str(), static_cast<int>(option.size()));
}

bool Choice::drawsThroughBatch() const { return isExactly(*this); }

bool Choice::takesKeys() const { return true; }

float Choice::naturalHeight() const { return 3; }

bool Choice::takesWheel() const { return true; }
