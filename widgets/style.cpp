// The overlay's style and the controls' own styles.
#include <zvk/widgets/style.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "widget_registry.h"

namespace {

Style overlayStyle;                                     // every control's without a style of its own
std::vector<std::pair<const Widget*, Style>> ownStyles;  // the controls' own, in no order

auto ownStyleOf(const Widget* control) {
    return std::find_if(ownStyles.begin(), ownStyles.end(), [control](const auto& own) { return own.first == control; });
}

}  // namespace

void setStyle(const Style& style) { overlayStyle = style; }

void setStyle(Widget* control, const Style& style) {
    const auto own = ownStyleOf(control);
    if (own != ownStyles.end()) own->second = style;
    else ownStyles.emplace_back(control, style);
}

void resetStyle(Widget* control) {
    const auto own = ownStyleOf(control);
    if (own != ownStyles.end()) ownStyles.erase(own);
}

const Style& styleOf(const Widget* control) {
    const auto own = ownStyleOf(control);
    return own != ownStyles.end() ? own->second : overlayStyle;
}
