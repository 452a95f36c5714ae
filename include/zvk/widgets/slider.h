// A slider: a value in [0, 1] shown as a marker on a track line under the caption.
#pragma once

#include <functional>
#include <string>

#include "label.h"

class ZVK_API Slider : public Label {
public:
    Slider(float x, float y, float width, float height, const std::string& caption,
           std::function<void(float value)> changeCallback);

    // Stores v clamped to [0, 1], a NaN as 0.
    void setValue(float v);

    void onMouse(int button, int state, float x, float y) override;
    void onDrag(float x, float y) override;  // follows the pointer, reporting each change
    void onSpecialKey(int key, int x, int y) override;
    void draw() override;
    bool drawsThroughBatch() const override;
    float naturalHeight() const override;  // 5: the caption, and the track and its marker on the fourth row
    bool takesKeys() const override;

    float value;                   // in [0, 1]
    std::function<void(float)> changeCallback;  // empty: changes are not reported

private:
    float valueAt(float x) const;
};
