// The floor the menu's overlay is measured against: a control of the bench's own that draws only the box of one of
// the menu's controls, at its rectangle, with no text and no icons, through the overlay's batch.
#pragma once

#include <zvk/widgets/widget.h>

class FloorBox : public Widget {
public:
    explicit FloorBox(const Widget& control) : Widget(0, 0, 0, 0) {
        left = control.left;
        top = control.top;
        width = control.width;
        height = control.height;
    }
    ~FloorBox() = default;

    void draw() override { drawFrame(); }
    bool drawsThroughBatch() const override { return true; }  // it draws with the toolkit's calls alone
};
