// What lies over every control: drawn after them all and offered input before any of them (an open drop-down's
// list, the tooltip), in the order raised, the last on top.
#pragma once

#include <zvk/widgets/input.h>

class Widget;

class TopLayer {
public:
    // Draws it through the overlay's batch, starting from colour(); changes nothing.
    virtual void draw() const = 0;
    virtual const float* colour() const = 0;
    // The control whose strings it draws, or null.
    virtual const Widget* owner() const = 0;
    // Sees the event before the controls and the layers under it; true when it took it: then it may have called
    // back, and nothing of it is touched again. One that takes no event calls nothing back.
    virtual bool take(const InputEvent& event) = 0;
    // After a change that may have made controls unreachable: it lets go of them (a list whose control went closes).
    virtual void dropUnusable() = 0;
    // Milliseconds until it changes by itself, or -1.
    virtual int nextChangeIn() const = 0;

protected:
    TopLayer() = default;
    ~TopLayer() = default;
    TopLayer(const TopLayer&) = delete;
    TopLayer& operator=(const TopLayer&) = delete;

private:
    friend void raiseLayer(TopLayer* layer);
    friend void lowerLayer(TopLayer* layer);
    friend TopLayer* layerAbove(const TopLayer* layer);
    friend bool layersTake(const InputEvent& event);
    friend void layersDropUnusable();
    bool raised = false;
    TopLayer* below = nullptr;
    TopLayer* above = nullptr;
};

// Puts the layer on top (moving it there if it is raised already), or takes it out; neither allocates.
void raiseLayer(TopLayer* layer);
void lowerLayer(TopLayer* layer);
// The layers from the bottom up: layerAbove(nullptr) is the lowest, and null follows the top one.
TopLayer* layerAbove(const TopLayer* layer);
// Offers the event to the layers from the top down; true when one took it.
bool layersTake(const InputEvent& event);
void layersDropUnusable();
// The soonest of the layers' changes, or -1.
int layersChangeIn();
