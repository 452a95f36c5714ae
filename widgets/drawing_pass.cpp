// The controls over the scene: each shown control's update, then their drawing in one overlay pass, in drawing
// order, each starting from its colour.
#include <zvk/widgets/registry.h>
#include <zvk/widgets/style.h>
#include <zvk/widgets/widget.h>

#include "../overlay/pass.h"
#include "../view/view_setup.h"
#include "drawing_pass.h"
#include "input.h"
#include "widget_registry.h"

namespace {

const Widget* drawing = nullptr;  // the control whose draw() runs now

// The colour a control starts from, in its style: the highlight's for the highlighted one, the dimmed one for a
// disabled one, else its box's.
const float* colourOf(const Widget& widget) {
    const Style& style = styleOf(&widget);
    if (&widget == hoveredControl()) return style.highlight;
    return isEnabled(&widget) ? style.box : style.dimmed;
}

}  // namespace

void drawControls() {
    forEachShownControl([](Widget& widget) { widget.update(); });
    OverlayPass pass(viewProjection(), windowWidth, windowHeight);
    forEachShownControl([&pass](Widget& widget) {
        pass.drawControl(colourOf(widget), widget.drawsThroughBatch(), [&widget] {
            drawing = &widget;
            widget.draw();
            drawing = nullptr;
        });
    });
}

const Widget* controlBeingDrawn() { return drawing; }
