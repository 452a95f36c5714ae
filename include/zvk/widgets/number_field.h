// A number field: a value from min to max, shown after its caption between a left and a right arrow cell
// ("Volume: < 0.50 >"). The arrow cells, Left and Right and the wheel step it; a drag sideways from the value
// changes it by a step every cell; typing a number and Enter set it, clamped. Each change calls back.
//
// Typing begins with a digit, a sign or a point, and then shows instead of the value until Enter, Esc or the focus
// leaving the field (a press away from it too) ends it, or a step: while it shows, the keys and the pointer in the
// field edit it as a text input's are edited under the rules in force (typed_field.h). Enter sets the value when
// the whole text is a finite number (strtod's form), and otherwise leaves it.
#pragma once

#include <functional>
#include <string>

#include "typed_field.h"

class ZVK_API NumberField : public TypedField {
public:
    // Throws "Invalid argument", before registering, for a min, max or step that is not finite, a min above max, or
    // a step of 0 or less. The value starts at 0, kept within min and max.
    NumberField(float x, float y, float width, float height, const std::string& caption, double min, double max,
                double step, std::function<void(double value)> changeCallback);

    // Sets the value, kept within min and max, without the callback; NaN leaves it.
    void setValue(double v);
    // Sets the places shown after the point, kept within 0 to 9.
    void setDecimals(int n);

    void onMouse(int button, int state, float x, float y) override;
    void onDrag(float x, float y) override;
    void onSpecialKey(int key, int x, int y) override;
    void onKey(unsigned char key, int x, int y) override;
    void onWheel(int lines) override;  // a notch up a step up, down a step down
    bool takesWheel() const override;
    void onFocusLost() override;
    int nextChangeIn() const override;  // while typing shows under the modern rules: the caret's next blink
    void draw() override;
    bool drawsThroughBatch() const override;
    float naturalHeight() const override;  // 3: the box around its row

    const double min, max, step;
    double value;                                 // set with setValue
    int decimals = 2;                             // places after the point; set with setDecimals
    std::function<void(double)> changeCallback;   // with the new value, on each change by the player

protected:
    Rect fieldArea() const override;  // the value's field between the arrows
    void onEnter() override;          // sets the value from the typing, and drops it

private:
    bool typing() const;
    void stepBy(int steps);
    // Sets the value, clamped, and calls back if it changed.
    void change(double to);
    // The value from the drag's start, a step for every whole cell the pointer lies from where the drag began.
    void dragTo(float from, float x);

    float dragFrom;           // the pointer's x where a drag from the value began; NaN while none is held
    double dragValue = 0;     // the value when it began
};
