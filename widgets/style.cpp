// The overlay's style and the controls' own styles, kept in their records.
#include <zvk/widgets/style.h>

#include "widget_registry.h"

namespace {

Style overlayStyle;  // every control's without a style of its own

}  // namespace

void setStyle(const Style& style) {
    overlayStyle = style;
    requestRedraw();
}

void setStyle(Widget* control, const Style& style) {
    ControlRecord* record = recordOf(control);
    if (!record) return;
    record->style = style;
    record->ownStyle = true;
    requestRedraw();
}

void resetStyle(Widget* control) {
    if (ControlRecord* record = recordOf(control)) record->ownStyle = false;
    requestRedraw();
}

const Style& styleOf(const Widget* control) {
    const ControlRecord* record = recordOf(control);
    return record && record->ownStyle ? record->style : overlayStyle;
}
