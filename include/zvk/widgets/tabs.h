// Tabs: a row of tab captions over one page at a time. A press on a caption, or Left and Right while the tab row has
// the focus, shows another page and calls back with its index; only the shown page's controls are drawn, hit and
// reached by Tab.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "panel.h"

class ZVK_API Tabs : public Widget {
public:
    // One page for each caption, the first shown. Throws "Invalid argument" for no caption.
    Tabs(float x, float y, float width, float height, std::vector<std::string> captions,
         std::function<void(int index)> changeCallback);
    // Deletes the pages, and with them their controls.
    ~Tabs() override;

    // The panel of page i, captioned as its tab, which the tabs own: its controls are added and placed as in any
    // panel. Throws "Invalid argument" for no such page.
    Panel* page(int i) const;
    // Shows page i, kept within the pages, and hides the others, without the callback.
    void setSelected(int i);
    // Where the pages lie: below the tab row's box and a cell, across the whole width.
    Rect pageArea() const;

    void onMouse(int button, int state, float x, float y) override;  // a press on a tab shows its page
    void onSpecialKey(int key, int x, int y) override;              // Left and Right the page before and after
    void draw() override;
    bool drawsThroughBatch() const override;
    float naturalHeight() const override;  // the tab row's box, a cell, and the tallest page
    bool takesKeys() const override;
    Rect focusArea() const override;  // the tab row's box, which the keys change, not the page

    const std::vector<std::string> captions;
    int selected;                             // the page shown, 0 for new tabs; set with setSelected
    std::function<void(int)> changeCallback;  // with the new page's index, on each change a press or a key makes

private:
    void show(int i);  // by the player's press or key: the page, and the callback if it changed

    const std::string row;  // the tab row's text: each caption with a blank cell either side
};
