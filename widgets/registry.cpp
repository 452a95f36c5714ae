// The registry of all controls: registration, removal, the drawing order and the walks over it, and what is shown,
// enabled and reachable, derived from the records of the panels a control lies in.
#include "widget_registry.h"

#include <deque>
#include <vector>

#include <zvk/widgets/panel.h>

#include "input.h"
#include "panel_view.h"

namespace {

struct Registry {
    DrawingOrder order;                       // every control in drawing order
    std::size_t count = 0;                    // registered controls
    int walking = 0;                          // walks under way; a removal leaves a null slot behind meanwhile
    std::deque<std::vector<Position>> walks;  // the drawing order as each walk under way began, kept for reuse
    unsigned stamp = 1;                       // changed by every change of the tree; what was derived before is stale
    std::vector<ControlRecord*> chain;        // scratch: records whose derived state is being computed
} registry;

// Counts a walk over the controls for its lifetime; the last one to end sweeps out the removed controls' slots.
class Walk {
public:
    Walk() { ++registry.walking; }
    ~Walk() {
        if (--registry.walking == 0) registry.order.remove(nullptr);
    }
    Walk(const Walk&) = delete;
    Walk& operator=(const Walk&) = delete;
};

ControlRecord* parentRecord(const ControlRecord& record) {
    return record.parent ? ControlRecord::of(*record.parent) : nullptr;
}

// The record's derived state, computed from its panels' (themselves computed first) where the tree changed since.
const ControlRecord::Derived& derivedOf(ControlRecord& record) {
    if (record.derived.stamp == registry.stamp) return record.derived;
    std::vector<ControlRecord*>& chain = registry.chain;
    chain.clear();
    for (ControlRecord* at = &record; at && at->derived.stamp != registry.stamp; at = parentRecord(*at)) chain.push_back(at);
    const Widget* top = activeModal();
    for (auto at = chain.rbegin(); at != chain.rend(); ++at) {
        ControlRecord& r = **at;
        const ControlRecord* parent = parentRecord(r);
        const ControlRecord::Derived above = parent ? parent->derived : ControlRecord::Derived{};
        Panel* panel = parent ? dynamic_cast<Panel*>(parent->control) : nullptr;  // a panel, or tabs of pages
        r.derived = {registry.stamp, *r.position && !r.hidden && above.shown && !(panel && panel->collapsed),
                     !r.disabled && above.enabled, !top || r.control == top || (parent && above.inTopModal),
                     panel && panel->scrolling ? panel : above.scroller};
    }
    return record.derived;
}

}  // namespace

void registerWidget(Widget* widget) {
    DrawingOrder& order = registry.order;
    Widget* lowestModal = lowestRaisedModal();
    const Position at = lowestModal ? ControlRecord::of(*lowestModal)->position : order.end();
    auto* record = new ControlRecord(widget, order.insert(at, widget));
    ControlRecord::attach(*widget, record);
    ++registry.count;
    controlRegistered(widget);
}

void unregisterWidget(Widget* widget) {
    ControlRecord* record = recordOf(widget);
    if (!record) return;
    *record->position = nullptr;  // unusable from here on, and so never the focus
    treeChanged();
    lowerModal(widget);
    forgetInPanels(widget);
    forgetControl(widget, record->position);
    if (registry.walking == 0) registry.order.erase(record->position);
    ControlRecord::attach(*widget, nullptr);
    delete record;
    --registry.count;
}

DrawingOrder& drawingOrder() { return registry.order; }

std::size_t controlCount() { return registry.count; }

void forEachShownControl(const std::function<void(Widget&)>& visit) {
    if (registry.walks.size() <= static_cast<std::size_t>(registry.walking)) registry.walks.emplace_back();
    std::vector<Position>& snapshot = registry.walks[static_cast<std::size_t>(registry.walking)];
    snapshot.clear();
    for (Position at = registry.order.begin(); at != registry.order.end(); ++at) snapshot.push_back(at);
    const Walk walk;
    for (const Position at : snapshot)
        if (usable(*at)) visit(**at);
}

ControlRecord* recordOf(const Widget* widget) { return widget ? ControlRecord::of(*widget) : nullptr; }

Widget* parentOf(const Widget* widget) {
    const ControlRecord* record = recordOf(widget);
    return record ? record->parent : nullptr;
}

bool isWithin(const Widget* widget, const Widget* ancestor) {
    for (const Widget* at = widget; at; at = parentOf(at))
        if (at == ancestor) return true;
    return false;
}

void treeChanged() {
    ++registry.stamp;
    requestRedraw();
}

unsigned treeStamp() { return registry.stamp; }

void setShown(Widget* widget, bool shown) {
    ControlRecord* record = recordOf(widget);
    if (!record || record->hidden != shown) return;
    settleClaim();
    record->hidden = !shown;
    treeChanged();
    if (shown) {
        raiseModal(widget);
        focusIfNone(widget);
    } else {
        lowerModal(widget);
    }
    // A modal panel inside a panel shown again may take input again: the focus, highlight and capture lie inside it.
    dropUnusable();
}

bool isShown(const Widget* widget) {
    ControlRecord* record = recordOf(widget);
    return !record || derivedOf(*record).shown;
}

void setEnabled(Widget* widget, bool enabled) {
    ControlRecord* record = recordOf(widget);
    if (!record) return;
    record->disabled = !enabled;
    treeChanged();
    dropUnusable();
}

bool isEnabled(const Widget* widget) {
    ControlRecord* record = recordOf(widget);
    return !record || derivedOf(*record).enabled;
}

bool usable(const Widget* widget) {
    ControlRecord* record = recordOf(widget);
    return record && derivedOf(*record).shown;
}

bool reachable(const Widget* widget) {
    ControlRecord* record = recordOf(widget);
    if (!record) return false;
    const ControlRecord::Derived& derived = derivedOf(*record);
    return derived.shown && derived.enabled && derived.inTopModal;
}

Panel* scrollingPanelOf(const Widget* widget) {
    ControlRecord* record = recordOf(widget);
    return record ? derivedOf(*record).scroller : nullptr;
}

bool hits(const Widget& widget, ViewPoint p) { return widget.contains(p) && shownThroughPanels(&widget, p); }

Widget* controlAtView(ViewPoint p) {
    Widget* found = nullptr;
    forEachShownControl([p, &found](Widget& widget) {
        if (reachable(&widget) && hits(widget, p)) found = &widget;
    });
    return found;
}

Widget* controlAt(int px, int py) { return controlAtView(pixelToView(px, py)); }

bool controlShownAt(ViewPoint p) {
    bool covered = false;
    forEachShownControl([p, &covered](Widget& widget) { covered |= hits(widget, p); });
    return covered;
}
