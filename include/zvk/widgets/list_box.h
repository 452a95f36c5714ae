// A list box: a caption over a black list of items, scrolled by arrow cells or keys, an item chosen by a press or Enter.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "label.h"

class ZVK_API ListBox : public Label {
public:
    ListBox(float x, float y, float width, float height, const std::string& caption,
            std::function<void(const std::string& item)> selectionCallback);

    void addItem(const std::string& item);
    // Items that change while the program runs: the first visible row stays on an item, and the selection on its
    // item, or it is cleared when its item goes.
    void removeItem(std::size_t index);  // nothing for an index past the items
    void clearItems();
    void setItems(std::vector<std::string> newItems);  // the selection is cleared, the first row is the first item

    static constexpr unsigned noSelection = ~0u;  // `selected` while nothing is chosen

    void onMouse(int button, int state, float x, float y) override;
    void onSpecialKey(int key, int x, int y) override;
    void onKey(unsigned char key, int x, int y) override;
    void draw() override;
    bool drawsThroughBatch() const override;
    float naturalHeight() const override;  // 5: the caption and one row of the list
    bool takesKeys() const override;
    void onWheel(int lines) override;  // scrolls like the arrow cells
    bool takesWheel() const override;
    void update() override;            // flips the blink phase
    void onInputRules() override;      // a list still at its start has the selection the rules start with

    std::vector<std::string> items;                  // in the order added
    unsigned selected;                               // index of the chosen item, which blinks, or noSelection
    int blinkPhase;                                  // 0 or 1, flipped by every update; 0 hides the chosen item
    unsigned firstVisible;                           // index of the item in the first row
    std::function<void(const std::string&)> selectionCallback;  // empty: nothing can be chosen
};
