// A progress bar: its caption over a black bar filled from the left to a value from 0 to 1, for health or
// loading. It takes no input and never the focus.
#pragma once

#include <string>

#include "label.h"

class ZVK_API ProgressBar : public Label {
public:
    ProgressBar(float x, float y, float width, float height, const std::string& caption);

    // Stores v clamped to [0, 1], a NaN as 0.
    void setValue(float v);

    void draw() override;
    bool drawsThroughBatch() const override;
    float naturalHeight() const override;  // 5: the caption, and the bar on the fourth row

    float value;  // the part filled, in [0, 1]; 0 for a new bar
};
