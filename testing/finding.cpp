// Finding the shown controls by caption, and where a control lies in window pixels.
#include <zvk/testing.h>

#include <zvk/text/cp1251.h>
#include <zvk/widgets/label.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "widgets/panel_view.h"
#include "widgets/widget_registry.h"

namespace zvk::testing {

namespace {

// The pixel nearest the view coordinate v on an axis where pixel p lies at origin + p * step, kept within reach.
int estimate(float v, float origin, float step) {
    return static_cast<int>(std::clamp(std::floor((v - origin) / step), -1e6f, 1e6f));
}

// The first pixel from the guess on for which holds(p) is true, for a predicate false below some pixel and true above.
template <typename Holds>
int firstHolding(int guess, Holds holds) {
    while (holds(guess - 1)) --guess;
    while (!holds(guess)) ++guess;
    return guess;
}

// The last pixel for which holds(p) is true, for a predicate true below some pixel and false above.
template <typename Holds>
int lastHolding(int guess, Holds holds) {
    while (!holds(guess)) --guess;
    while (holds(guess + 1)) ++guess;
    return guess;
}

}  // namespace

std::vector<Widget*> findAll(const std::string& caption) {
    const std::string bytes = toWindows1251(caption);
    std::vector<Widget*> found;
    forEachShownControl([&](Widget& control) {
        const auto* label = dynamic_cast<const Label*>(&control);
        if (label && label->caption == bytes) found.push_back(&control);
    });
    return found;
}

Widget* find(const std::string& caption) {
    const std::vector<Widget*> found = findAll(caption);
    return found.empty() ? nullptr : found.back();
}

// The pixels are found through pixelToView and the rectangle's own edges, as the routing hits them.
PixelRect pixelRect(const Widget* control) {
    if (!control) throw std::invalid_argument("zvk::testing::pixelRect: no control");
    const ViewPoint origin = pixelToView(0, 0), next = pixelToView(1, 1);
    const float stepX = next.x - origin.x, stepY = next.y - origin.y;
    if (!(stepX > 0)) return {0, 0, 0, 0};  // a window too small for view units: nothing is hit
    Rect r = *control;
    if (Rect shown; scrolledArea(control, shown)) r = overlap(r, shown);  // what its scrolling panels show of it
    if (!(r.width > 0 && r.height > 0)) return {0, 0, 0, 0};
    if (!std::isfinite(r.left) || !std::isfinite(r.top) || !std::isfinite(r.right()) || !std::isfinite(r.bottom()))
        return {0, 0, 0, 0};
    const auto xOf = [](int p) { return pixelToView(p, 0).x; };
    const auto yOf = [](int p) { return pixelToView(0, p).y; };
    const int left = firstHolding(estimate(r.left, origin.x, stepX), [&](int p) { return xOf(p) >= r.left; });
    const int right = lastHolding(estimate(r.right(), origin.x, stepX), [&](int p) { return xOf(p) <= r.right(); });
    const int top = firstHolding(estimate(r.top, origin.y, stepY), [&](int p) { return yOf(p) <= r.top; });
    const int bottom = lastHolding(estimate(r.bottom(), origin.y, stepY), [&](int p) { return yOf(p) >= r.bottom(); });
    return {left, top, std::max(0, right - left + 1), std::max(0, bottom - top + 1)};
}

}  // namespace zvk::testing
