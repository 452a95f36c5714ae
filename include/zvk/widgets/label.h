// A control that shows the first line of its caption; the base of every concrete control.
#pragma once

#include <string>

#include "widget.h"

class ZVK_API Label : public Widget {
public:
    Label(float x, float y, float width, float height, const std::string& caption);
    virtual ~Label();

    void draw() override;
    bool drawsThroughBatch() const override;
    bool takesKeys() const override;  // false: a label only shows its caption
    float naturalHeight() const override;  // 2: the caption on the second row

    std::string caption;  // the label's own copy; a program may change it at any time
};
