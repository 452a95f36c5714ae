// The base of every control: its rectangle in view units, its input and drawing operations, and its box.
#pragma once

#include "../frame/api.h"

#include <typeinfo>

class ZVK_API Widget {
public:
    // Placement as fractions of the overlay square; throws "Invalid argument" for a value outside [0, 1].
    Widget(float x, float y, float width, float height);

    virtual void onMouse(int button, int state, float x, float y);
    virtual void onSpecialKey(int key, int x, int y);
    virtual void onKey(unsigned char key, int x, int y);
    virtual void draw();
    // A wheel notch over the control: 1 a line down (the next line comes first), -1 a line up.
    virtual void onWheel(int lines);
    // Whether draw() uses the toolkit's drawing calls alone, which then wait in the overlay's batch; false (the
    // default) for a control that makes GL calls of its own: it draws unbatched, in its turn.
    virtual bool drawsThroughBatch() const;

    // The translucent box with bevelled walls, in the current colour.
    void drawFrame() const;
    // The box, then drawBlackArea's opaque black on it: the same pixels as the two calls, drawn faster.
    void drawFrameWithBlackArea(float areaLeft, float areaBottom, float areaRight, float areaTop) const;

    float left;
    float top;
    float width;
    float height;

protected:
    // Whether the control is exactly of the class Control: a class derived from one of the toolkit's controls may
    // draw with GL calls of its own, so only the toolkit's own classes say that they draw through the batch.
    template <typename Control>
    static bool isExactly(const Control& control) { return typeid(control) == typeid(Control); }

    // Not virtual: controls are never deleted through a Widget pointer. A control whose construction
    // fails after registering must not stay in the registry, so the base takes itself out again.
    ~Widget();
    Widget(const Widget&) = delete;
    Widget& operator=(const Widget&) = delete;

private:
    void drawBox(const float* hole) const;
};
