// The registry's and the input unit's invariants.
#include "registry_checks.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <vector>

#include <zvk/widgets/registry.h>

#include "widgets/input.h"
#include "widgets/widget_registry.h"

// Unlike assert, the check stays in builds that define NDEBUG, and the abort is what makes a
// fuzzer record the input as a crash.
void require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
}

void checkRegistry() {
    const DrawingOrder& order = drawingOrder();
    const InputState& input = inputState();
    require(order.size() == controlCount(), "every walk over the controls has ended, no removed control left");
    require(!input.focus || isShown(input.focus), "the focus is on a shown control or nowhere");
    require(inputRules() == InputRules::classic || !input.focus || input.focus->takesKeys(),
            "under the modern rules the focus is on a control that takes keys");
    require(!input.captured || isShown(input.captured), "the pointer is held by a shown control or by none");
    // The search compares addresses without reading through them, and a null pointer passes, since
    // input may rest on no control.
    for (const Widget* held : {input.focus, input.captured, input.hovered, input.claim})
        require(!held || std::find(order.begin(), order.end(), held) != order.end(), "input rests on registered controls");
    require(!input.hovered || isShown(input.hovered), "the highlight is on a shown control or nowhere");
    // A separate pass, so that the loop below can hand each entry to parentOf knowing it is not
    // null.
    for (Widget* widget : order) require(widget != nullptr, "no null slot outside a walk");
    require(!input.focus || reachable(input.focus), "the focus is inside the modal panel on top, if any");
    require(!input.hovered || reachable(input.hovered), "the highlight is inside the modal panel on top, if any");
    for (Widget* widget : order) {
        const Widget* panel = parentOf(widget);
        if (!panel) continue;
        const auto at = std::find(order.begin(), order.end(), panel);
        require(at != order.end(), "a panel and its child are both registered");
        // Both distances are indices in the drawing order: a panel at 2 with its child at 5
        // passes, while a child at 1 aborts.
        require(std::distance(order.begin(), at) < std::distance(order.begin(), std::find(order.begin(), order.end(), widget)),
                "a child draws after its panel");
        const std::vector<Widget*>& siblings = recordOf(panel)->children;
        // A count of 0 means the child names a panel that does not list it, a count of 2 that it
        // is listed twice.
        require(std::count(siblings.begin(), siblings.end(), widget) == 1, "a child is once among its panel's children");
    }
}
