// A choice: one of several options, shown after its caption between a left and a right arrow cell
// ("Quality: < High >"). A press on an arrow, Left and Right, and the wheel step through the options, without
// wrapping.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "label.h"

class ZVK_API Choice : public Label {
public:
    Choice(float x, float y, float width, float height, const std::string& caption, std::vector<std::string> options,
           std::function<void(int index)> changeCallback);

    // Chooses the option, kept within the options, without the callback.
    void setIndex(int i);

    void onMouse(int button, int state, float x, float y) override;
    void onSpecialKey(int key, int x, int y) override;
    void onWheel(int lines) override;  // a notch down the next option, up the one before
    bool takesWheel() const override;
    void draw() override;
    bool drawsThroughBatch() const override;
    float naturalHeight() const override;  // 3: the box around its row
    bool takesKeys() const override;

    const std::vector<std::string> options;
    int index;                                // the option chosen, 0 for a new choice; set with setIndex
    std::function<void(int)> changeCallback;  // with the new index, on each step that changes it

private:
    void step(int by);
};
