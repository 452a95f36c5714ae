// The progress bar: the caption, and the bar one cell high on the fourth cell row, filled to the value.
#include <zvk/widgets/progress_bar.h>

#include <zvk/overlay/drawing.h>
#include <zvk/widgets/style.h>

namespace {

// The bar's area, from the control's rectangle and the cell size: a cell in from the sides, on the fourth row.
Rect barOf(const ProgressBar& bar) {
    const float c = cellSize;
    return {bar.left + c, bar.top - 3 * c, bar.width - 2 * c, c};
}

}  // namespace

ProgressBar::ProgressBar(float x, float y, float width, float height, const std::string& caption)
    : Label(x, y, width, height, caption), value(0) {}

void ProgressBar::setValue(float v) {
    value = v > 1 ? 1 : v >= 0 ? v : 0;
    requestRedraw();
}

void ProgressBar::draw() {
    Rect bar = barOf(*this);
    drawBoxWithBlackArea(bar);
    Label::draw();
    bar.width *= value;
    fillArea(bar, styleOf(this).barFill);
}

bool ProgressBar::drawsThroughBatch() const { return isExactly(*this); }

float ProgressBar::naturalHeight() const { return 5; }
