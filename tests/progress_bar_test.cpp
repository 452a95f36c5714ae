// The progress bar: clamping, no input and no focus, and the bar filled to its value.
#include <gtest/gtest.h>

#include <GL/glut.h>

#include <limits>

#include <zvk/frame/frame.h>
#include <zvk/widgets/button.h>
#include <zvk/widgets/progress_bar.h>
#include <zvk/widgets/registry.h>

#include "gl_window.h"
#include "toolkit_test.h"
#include "frame/callbacks.h"

namespace {

// Each test gets a fresh bar from the fixture, along with the window and toolkit state of
// ToolkitTest, and checks it by its stored value, by where the focus goes after routed events, or
// by the pixels of a captured frame.
class ProgressBarTest : public ToolkitTest {
protected:
    // Left -0.5, top 0.5, width 1, height 1: every edge is exact in floats.
    ProgressBar bar{0.25f, 0.25f, 0.5f, 0.5f, "Health"};
};

TEST_F(ProgressBarTest, SetValueClampsToTheUnitRangeAndStoresNaNAsZero) {
    EXPECT_EQ(bar.value, 0.0f) << "a new bar";
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    struct Case { float v, stored; } cases[] = {{0.25f, 0.25f}, {1, 1}, {1.5f, 1}, {-0.1f, 0}, {inf, 1}, {-inf, 0}, {nan, 0}};
    for (const Case& k : cases) {
        bar.setValue(k.v);
        // NaN equals nothing, itself included, so a stored NaN would fail here against 0.
        EXPECT_EQ(bar.value, k.stored) << k.v;
    }
}

TEST_F(ProgressBarTest, ItTakesNoInputAndUnderTheModernRulesNoFocus) {
    setInputRules(InputRules::modern);
    Button button(0, 0, 0.1f, 0.1f, "Go", nullptr);
    routeMouse(GLUT_LEFT_BUTTON, GLUT_DOWN, 400, 300);  // on the bar
    EXPECT_EQ(focusedControl(), nullptr);
    // Focus starts from none, and after the second Tab it must be on the button, not on the bar
    // made before it.
    routeKeyboard('\t', 0, 0);
    routeKeyboard('\t', 0, 0);
    EXPECT_EQ(focusedControl(), &button) << "Tab passes the bar by";
}

TEST_F(ProgressBarTest, TheBarIsFilledFromTheLeftToTheValueOverBlack) {
    // The filled part is measured inside a margin of one cell at either side, along the middle of
    // the fourth cell row from the top.
    const float c = cellSize, left = bar.left + c, width = bar.width - 2 * c, y = bar.top - 3.5f * c;
    struct Case { float value, filledUpTo; } cases[] = {{0, 0}, {0.5f, 0.5f}, {1, 1}};
    for (const Case& k : cases) {
        bar.setValue(k.value);
        const Image image = displayAndCapture();
        // Samples sit close to both ends and to the middle: at value 0.5, 0.48 must be green and
        // 0.52 black, so an edge off by over 2% of the width fails.
        for (float at : {0.02f, 0.25f, 0.48f, 0.52f, 0.75f, 0.98f}) {
            const Rgb expected = at < k.filledUpTo ? Rgb{0, 255, 0} : Rgb{0, 0, 0};
            EXPECT_EQ(image.atView(left + at * width, y), expected) << "value " << k.value << " at " << at;
        }
    }
}

}  // namespace
