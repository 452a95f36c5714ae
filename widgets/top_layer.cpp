// The layers over the controls: a list linked through the layers themselves, so that raising one never allocates.
#include "top_layer.h"

#include <zvk/view/view.h>

namespace {

TopLayer* lowest = nullptr;   // the bottom layer, or null
TopLayer* highest = nullptr;  // the top layer, or null

}  // namespace

void raiseLayer(TopLayer* layer) {
    lowerLayer(layer);
    layer->raised = true;
    layer->below = highest;
    (highest ? highest->above : lowest) = layer;
    highest = layer;
    requestRedraw();
}

void lowerLayer(TopLayer* layer) {
    if (!layer->raised) return;
    (layer->below ? layer->below->above : lowest) = layer->above;
    (layer->above ? layer->above->below : highest) = layer->below;
    layer->raised = false;
    layer->below = layer->above = nullptr;
    requestRedraw();
}

TopLayer* layerAbove(const TopLayer* layer) { return layer ? layer->above : lowest; }

// Each layer's neighbour is read before it sees the event: a layer that does not take it may lower itself.
bool layersTake(const InputEvent& event) {
    for (TopLayer* layer = highest; layer;) {
        TopLayer* next = layer->below;
        if (layer->take(event)) return true;
        layer = next;
    }
    return false;
}

void layersDropUnusable() {
    for (TopLayer* layer = highest; layer;) {
        TopLayer* next = layer->below;
        layer->dropUnusable();
        layer = next;
    }
}

int layersChangeIn() {
    int soonest = -1;
    for (const TopLayer* layer = layerAbove(nullptr); layer; layer = layerAbove(layer)) {
        const int due = layer->nextChangeIn();
        if (due >= 0 && (soonest < 0 || due < soonest)) soonest = due;
    }
    return soonest;
}
