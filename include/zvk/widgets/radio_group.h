// A radio group: its caption, then one row per option with a round mark, exactly one of them chosen. A press on an
// option's row chooses it; Up and Down move the choice, without wrapping.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "label.h"

class ZVK_API RadioGroup : public Label {
public:
    // Throws "Invalid argument" for no option.
    RadioGroup(float x, float y, float width, float height, const std::string& caption, std::vector<std::string> options,
               std::function<void(int index)> changeCallback);

    // Chooses the option, kept within the options, without the callback.
    void setIndex(int i);

    void onMouse(int button, int state, float x, float y) override;  // a press on an option's row chooses it
    void onSpecialKey(int key, int x, int y) override;              // Up and Down the option before and after
    void draw() override;
    bool drawsThroughBatch() const override;
    float naturalHeight() const override;  // 3 and a row per option: the caption's row, the options' rows, the margins
    bool takesKeys() const override;

    const std::vector<std::string> options;
    int index;                                // the option chosen, 0 for a new group; set with setIndex
    std::function<void(int)> changeCallback;  // with the new index, on each change a press or a key makes

private:
    void choose(int i);
};
