// The radio group: choosing by a press on a row or by Up and Down, and its box, caption, marks and options, a cell
// row each.
#include <zvk/widgets/radio_group.h>

#include <GL/glut.h>
#include <zvk/overlay/draw_text.h>
#include <zvk/widgets/icons.h>

#include <cmath>
#include <utility>

#include "callback.h"
#include "within_list.h"

namespace {

// The cell rows of a radio group from its top: a margin, the caption, then the options from the third row on.
constexpr int firstOptionRow = 2;

std::vector<std::string> checkedOptions(std::vector<std::string> options) {
    if (options.empty()) throw "Invalid argument";
    return options;
}

int withinOptions(const RadioGroup& group, int i) { return withinList(i, group.options.size()); }

// The top of option i's row.
float rowTop(const RadioGroup& group, int i) { return group.top - static_cast<float>(firstOptionRow + i) * cellSize; }

}  // namespace

RadioGroup::RadioGroup(float x, float y, float width, float height, const std::string& caption,
                       std::vector<std::string> options, std::function<void(int)> changeCallback)
    : Label(x, y, width, height, caption),
      options(checkedOptions(std::move(options))),
      index(0),
      changeCallback(std::move(changeCallback)) {}

void RadioGroup::setIndex(int i) {
    index = withinOptions(*this, i);
    requestRedraw();
}

// From the option shown, whatever a program wrote into the index.
void RadioGroup::choose(int i) {
    const int before = withinOptions(*this, index);
    setIndex(i);
    if (index != before) callBack(changeCallback, index);
}

void RadioGroup::onMouse(int, int state, float, float y) {
    const int i = static_cast<int>(std::floor((top - y) / cellSize)) - firstOptionRow;
    if (state == GLUT_DOWN && i >= 0 && i < static_cast<int>(options.size())) choose(i);
}

void RadioGroup::onSpecialKey(int key, int, int) {
    const int chosen = withinOptions(*this, index);
    if (key == GLUT_KEY_UP) choose(chosen - 1);
    if (key == GLUT_KEY_DOWN) choose(chosen + 1);
}

// The caption a cell in on the second row; each option's mark a cell in on its row, its text two cells after it.
void RadioGroup::draw() {
    const float c = cellSize;
    drawFrame();
    drawText(left + c, top - c, width - 2 * c, 0, caption.c_str(), static_cast<int>(caption.size()));
    const int chosen = withinOptions(*this, index);
    for (std::size_t i = 0; i < options.size(); ++i) {
        const float row = rowTop(*this, static_cast<int>(i));
        drawIcon(left + c, row - c, static_cast<int>(i) == chosen ? radioOnImage : radioOffImage);
        drawText(left + 3 * c, row, width - 4 * c, 0, options[i].c_str(), static_cast<int>(options[i].size()));
    }
}

bool RadioGroup::drawsThroughBatch() const { return isExactly(*this); }

bool RadioGroup::takesKeys() const { return true; }

float RadioGroup::naturalHeight() const { return 3 + static_cast<float>(options.size()); }
