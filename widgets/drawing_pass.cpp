// The controls over the scene: each shown control's update, then their drawing in one overlay pass, in drawing
// order, each starting from its colour, and the layers over them.
#include <zvk/overlay/drawing.h>
#include <zvk/widgets/registry.h>
#include <zvk/widgets/style.h>
#include <zvk/widgets/widget.h>

#include "../overlay/pass.h"
#include "../view/view_setup.h"
#include "drawing_pass.h"
#include "input.h"
#include "panel_view.h"
#include "top_layer.h"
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

// The focus shown alike on every control: its rectangle's edges in its style's highlight colour, opaque.
void outline(const Widget& widget) {
    const float* h = styleOf(&widget).highlight;
    const float c[4] = {h[0], h[1], h[2], 1};
    const Rect area = widget.focusArea();
    const float L = area.left, R = area.right(), T = area.top, B = area.bottom();
    drawLine(L, T, R, T, c);
    drawLine(R, T, R, B, c);
    drawLine(R, B, L, B, c);
    drawLine(L, B, L, T, c);
}

}  // namespace

void drawControls() {
    forEachShownControl([](Widget& widget) { widget.update(); });
    // What the rules ask of every control's drawing, held in one place: the walk's callable stays small enough
    // that a frame allocates nothing.
    const struct {
        const Widget* focused;  // outlined, or null
        bool inside;            // each control draws inside its rectangle
    } rules{focusOutlined() ? focusedControl() : nullptr, drawInside()};
    OverlayPass pass(viewProjection(), windowWidth, windowHeight);
    forEachShownControl([&pass, &rules](Widget& widget) {
        // Inside scrolling panels, only what their inner areas show, and under the rules, only its own rectangle; a
        // control scrolled wholly out of view is not drawn at all.
        Rect clip;
        const bool scrolled = scrolledArea(&widget, clip);
        const Rect shown = scrolled ? overlap(clip, widget) : clip;
        if (scrolled && (shown.width <= 0 || shown.height <= 0)) return;
        if (scrolled && rules.inside) clip = shown;
        const Rect* within = scrolled ? &clip : rules.inside ? &widget : nullptr;
        pass.drawControl(colourOf(widget), widget.drawsThroughBatch(), within, [&widget, &rules] {
            drawing = &widget;
            widget.draw();
            if (&widget == rules.focused) outline(widget);
            drawing = nullptr;
        });
    });
    // What lies over every control comes last, its strings its control's.
    for (const TopLayer* layer = layerAbove(nullptr); layer; layer = layerAbove(layer)) {
        pass.drawControl(layer->colour(), true, nullptr, [layer] {
            drawing = layer->owner();
            layer->draw();
            drawing = nullptr;
        });
    }
}

const Widget* controlBeingDrawn() { return drawing; }
