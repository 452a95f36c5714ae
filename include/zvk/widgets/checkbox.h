// A check box: a cell that shows whether it is checked, then its caption; a press or Space toggles it.
#pragma once

#include <functional>
#include <string>

#include "label.h"

class ZVK_API Checkbox : public Label {
public:
    Checkbox(float x, float y, float width, float height, const std::string& caption,
             std::function<void(bool checked)> toggleCallback);

    void onMouse(int button, int state, float x, float y) override;  // a press anywhere on it toggles it
    void onKey(unsigned char key, int x, int y) override;           // Space toggles it
    void draw() override;
    bool drawsThroughBatch() const override;
    float naturalHeight() const override;  // 3: the box around its row
    bool takesKeys() const override;

    bool checked;                                  // false for a new check box
    std::function<void(bool)> toggleCallback;     // with the new state; empty: toggling is not reported
};
