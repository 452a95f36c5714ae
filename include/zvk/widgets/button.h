// A button: its caption centred in a box, and a callback on a mouse press or the space bar.
#pragma once

#include <functional>

#include "label.h"

class ZVK_API Button : public Label {
public:
    Button(float x, float y, float width, float height, const char* caption, std::function<void()> pressCallback);

    void onMouse(int button, int state, float x, float y) override;
    void onKey(unsigned char key, int x, int y) override;
    void draw() override;
    bool drawsThroughBatch() const override;
    float naturalHeight() const override;  // 3: the box around its row
    bool takesKeys() const override;

    std::function<void()> pressCallback;  // empty: a press does nothing
};
