// The button: which presses and keys call back, the centred caption, and the colour left as found.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <array>
#include <string>

#include <zvk/frame/frame.h>
#include <zvk/widgets/button.h>
#include <zvk/widgets/registry.h>

#include "gl_window.h"
#include "toolkit_test.h"
#include "frame/callbacks.h"

namespace {

int presses = 0;  // calls of the test buttons' callback
void countPress() { ++presses; }

const CellRows glyphP = glyphRows('P');

class ButtonTest : public ToolkitTest {
protected:
    void SetUp() override {
        reshapeFrame(800, 600);
        presses = 0;
    }
};

class ButtonInput : public ButtonTest {
protected:
    // Left -0.5, top 0.5, width 1, height 0.5: every edge is exact in floats.
    Button button{0.25f, 0.25f, 0.5f, 0.25f, "Play", countPress};
};

TEST_F(ButtonInput, AnyMouseButtonGoingDownInsideEdgesIncludedPresses) {
    struct Case { int button, state; float x, y; int presses; } cases[] = {
        {0, 0, -0.5f, 0.5f, 1},  {0, 0, 0.5f, 0, 1},       // opposite corners
        {2, 0, -0.5f, 0.25f, 1}, {1, 0, 0, 0, 1},          // right button on the left edge, middle on the bottom
        {0, 1, 0, 0.25f, 0},     {2, 1, -0.5f, 0.5f, 0},    // releases
        {0, 0, 0.5001f, 0.25f, 0}, {0, 0, 0, 0.5001f, 0},  // just outside
    };
    for (const Case& c : cases) {
        presses = 0;
        deliverMouse(c.button, c.state, {c.x, c.y});
        EXPECT_EQ(presses, c.presses) << "button " << c.button << " state " << c.state << " at " << c.x << "," << c.y;
    }
}

TEST_F(ButtonInput, OnlyTheSpaceBarPresses) {
    for (unsigned char key : {'\r', '\n', 'a', '\b'}) button.onKey(key, 0, 0);
    button.onSpecialKey(100, 0, 0);
    EXPECT_EQ(presses, 0);
    button.onKey(' ', 0, 0);
    button.onKey(' ', 0, 0);
    EXPECT_EQ(presses, 2);
}

TEST_F(ButtonTest, WithoutACallbackPressesDoNothing) {
    Button silent(0.25f, 0.25f, 0.5f, 0.25f, "Quiet", nullptr);
    deliverMouse(0, 0, {0, 0.25f});
    silent.onKey(' ', 0, 0);
    EXPECT_EQ(presses, 0);
}

TEST_F(ButtonTest, CaptionIsCentredWithTheLengthHalvedAsAnInteger) {
    const float c = cellSize;
    // Captions in a box 10 cells wide; the offset of the first cell from the left edge, in cells.
    struct Case { const char* caption; int offset; } cases[] = {
        {"P", 5}, {"PP", 4}, {"Play", 3}, {"Press", 3},
        {"Pressed it", 1},  // exactly as wide as the box: counts as not fitting
        {"Press it now", 1},
    };
    for (const Case& k : cases) {
        Button b(0.25f, 0.25f, 0.5f, 0.25f, k.caption, nullptr);
        b.width = 10 * c;
        b.height = 4 * c;
        const Image image = displayAndCapture();
        // The line is centred vertically: its cells span the middle half-cell above and below.
        EXPECT_EQ(image.cell(b.left + static_cast<float>(k.offset) * c, b.top - 2.5f * c), glyphP) << k.caption;
    }
}

TEST_F(ButtonInput, DrawLeavesTheColourAsItFoundInAnyWindow) {
    EXPECT_TRUE(drawKeepsColour(button, {600, 10}));  // the second leaves no room for a character
}

}  // namespace
