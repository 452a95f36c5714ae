// The slider: clamping, clicks and arrow keys, and the caption, track line and marker.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include <zvk/frame/frame.h>
#include <zvk/widgets/registry.h>
#include <zvk/widgets/slider.h>

#include "gl_window.h"
#include "toolkit_test.h"
#include "frame/callbacks.h"
#include "widgets/input.h"
#include "widgets/widget_registry.h"

namespace {

// Drives one slider through direct calls, view coordinates and window pixels, and checks the
// stored value, the reports and the drawn picture. The callback is a plain function, so it
// collects its values in this file-wide vector, which the fixture empties before each test. Mouse
// events set the value and report it, while setValue and the arrow keys only set it; several tests
// therefore end by checking the vector. The drawing tests compare whole character cells or single
// pixels of a captured frame.
std::vector<float> reported;  // values handed to the change callback
void reportValue(float value) { reported.push_back(value); }

const CellRows glyphV = glyphRows('V');

class SliderTest : public ToolkitTest {
protected:
    void SetUp() override {
        reshapeFrame(800, 600);
        reported.clear();
    }
    // Left -0.5, top 0.5, width 1, height 0.5: every edge is exact in floats.
    Slider slider{0.25f, 0.25f, 0.5f, 0.25f, "Volume", reportValue};
};

TEST_F(SliderTest, SetValueClampsToTheUnitRangeAndStoresNaNAsZero) {
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_EQ(slider.value, 1.0f) << "a new slider";
    // NaN needs a case of its own because every ordered comparison with it is false, so a plain
    // clamp could let it through.
    struct Case { float v, stored; } cases[] = {
        {1.5f, 1}, {-0.2f, 0}, {std::nanf(""), 0}, {0.25f, 0.25f}, {0, 0}, {1, 1}, {inf, 1}, {-inf, 0}};
    for (const Case& c : cases) {
        slider.setValue(c.v);
        EXPECT_EQ(slider.value, c.stored) << c.v;
    }
    EXPECT_TRUE(reported.empty());
}

// The value is (x - left) / width: x -0.25 gives (-0.25 + 0.5) / 1 = 0.25. Button and state make
// no difference, and the edges belong to the slider.
TEST_F(SliderTest, EveryMouseEventInsideSetsTheValueFromXAndReportsIt) {
    struct Case { int button, state; float x, y, value; } cases[] = {
        {0, 0, -0.5f, 0.25f, 0},      {0, 1, 0.5f, 0.25f, 1},  {2, 0, 0, 0, 0.5f},
        {1, 1, -0.25f, 0.5f, 0.25f},  // in the caption rows, on the top edge
    };
    for (const Case& c : cases) {
        deliverMouse(c.button, c.state, {c.x, c.y});
        EXPECT_EQ(slider.value, c.value) << c.x << "," << c.y;
        // back() on an empty vector is undefined, so the test must stop here if nothing was
        // reported.
        ASSERT_FALSE(reported.empty());
        EXPECT_EQ(reported.back(), c.value);
    }
    EXPECT_EQ(reported.size(), 4u);
    // Just past the right edge at 0.5, then just below the bottom edge at 0.5 - 0.5 = 0. The value
    // stays at the last case's 0.25.
    deliverMouse(0, 0, {0.5001f, 0.25f});
    deliverMouse(0, 0, {0, -0.0001f});
    EXPECT_EQ(slider.value, 0.25f) << "outside";
    EXPECT_EQ(reported.size(), 4u);
    slider.changeCallback = nullptr;
    deliverMouse(0, 0, {0, 0.25f});
    EXPECT_EQ(slider.value, 0.5f) << "without a callback";
}

// With width 0 the hit on the left edge would compute 0 / 0. Both the stored and the reported
// value must be 0; a NaN would fail either comparison, as it equals nothing.
TEST_F(SliderTest, AZeroWidthSliderHitOnItsEdgeReportsZeroNotNaN) {
    slider.width = 0;
    slider.onMouse(0, 0, slider.left, 0.25f);
    EXPECT_EQ(slider.value, 0.0f);
    EXPECT_EQ(reported, std::vector<float>{0});
}

// Pixel rows count downwards: y 200 is view y 1 - 200 / 300, about 0.33, inside the slider's 0 to
// 0.5, while y 500 is about -0.67.
TEST_F(SliderTest, BothHalvesOfARoutedClickInsideActButNotAReleaseOutside) {
    // Window pixels: x 250 is the left edge, 400 the middle, 550 the right edge; y 200 lies inside, 500 below.
    routeMouse(0, 0, 250, 200);
    routeMouse(0, 1, 550, 200);
    EXPECT_EQ(reported, (std::vector<float>{0, 1}));
    routeMouse(0, 0, 400, 200);
    routeMouse(0, 1, 400, 500);
    // The press at the middle adds 0.5; the release below adds nothing.
    EXPECT_EQ(reported, (std::vector<float>{0, 1, 0.5f}));
}

// Key 102 raises and 100 lowers; 101 and 103 change nothing. 150 presses exceed the hundred or so
// steps of the range, so they also test the stop at its end. The expected single steps are summed
// in double and rounded to float once, which the exact comparison depends on.
TEST_F(SliderTest, ArrowKeysStepByAHundredthWithinTheRangeWithoutReporting) {
    struct Case { float start; int key, presses; float end; } cases[] = {
        {0, 102, 150, 1}, {1, 100, 150, 0}, {1, 102, 1, 1}, {0, 100, 1, 0},
        {0.25f, 102, 1, static_cast<float>(0.25f + 0.01)}, {0.25f, 100, 1, static_cast<float>(0.25f - 0.01)},
        {0.25f, 101, 1, 0.25f}, {0.25f, 103, 1, 0.25f},
    };
    for (const Case& c : cases) {
        slider.value = c.start;
        for (int i = 0; i < c.presses; ++i) slider.onSpecialKey(c.key, 0, 0);
        EXPECT_EQ(slider.value, c.end) << c.start << " key " << c.key << " x" << c.presses;
    }
    slider.onKey('\r', 0, 0);
    EXPECT_EQ(slider.value, static_cast<float>(0.25f)) << "character keys do nothing";
    EXPECT_TRUE(reported.empty());
}

TEST_F(SliderTest, MarkerStandsOnTheTrackLineAtTheValue) {
    const float c = cellSize, L = slider.left, T = slider.top, W = slider.width;
    Image image = displayAndCapture();
    EXPECT_EQ(image.cell(L, T - 2 * c), glyphV) << "the caption";
    // A new slider's value is 1, so the marker's cell begins at L + W and lies wholly beyond the
    // track.
    EXPECT_EQ(image.cell(L + W, T - 4 * c), markerRows) << "at 1, just outside the right edge";
    slider.setValue(0.5f);
    image = displayAndCapture();
    EXPECT_EQ(image.cell(L + W / 2, T - 4 * c), markerRows);
    EXPECT_EQ(image.cell(L + W, T - 4 * c), CellRows{}) << "moved away";
}

TEST_F(SliderTest, TrackLineIsDrawnInTheOverlayColourAndNoBox) {
    const float c = cellSize, L = slider.left, T = slider.top, W = slider.width;
    const Image green = displayAndCapture();
    setHovered(&slider);
    const Image yellow = displayAndCapture();
    setHovered(nullptr);
    // The line lies on a pixel boundary: it lights the row above or the row below it.
    const int x = green.column(L + W / 4), y = green.row(T - 4 * c);
    const Rgb onGreen = green.at(x, y).g != 0 ? green.at(x, y) : green.at(x, y - 1);
    const Rgb onYellow = yellow.at(x, y).g != 0 ? yellow.at(x, y) : yellow.at(x, y - 1);
    EXPECT_EQ(onGreen.r, 0);
    EXPECT_GT(onGreen.g, 100);
    EXPECT_GT(onYellow.r, 100);
    EXPECT_EQ(onYellow.r, onYellow.g);
    EXPECT_EQ(green.atView(L + W / 4, T - 6 * c), (Rgb{0, 0, 0})) << "below the line the rectangle is empty";
}

TEST_F(SliderTest, DrawLeavesTheColourAsItFoundInAnyWindow) {
    EXPECT_TRUE(drawKeepsColour(slider, {600, 10}));  // the second leaves no room for a character
}

}  // namespace

// Under the modern rules a focused slider shows its focus as every control does: an outline in the highlight colour
// (its left edge, a pixel column inside the rectangle); under the classic rules nothing marks it.
TEST_F(SliderTest, AFocusedSliderIsOutlinedUnderTheModernRulesOnly) {
    reshapeFrame(800, 600);
    const Rgb yellow{255, 255, 0};
    for (const InputRules rules : {InputRules::classic, InputRules::modern}) {
        setInputRules(rules);
        setFocus(&slider);
        const Image image = displayAndCapture();
        int outlined = 0;
        for (int dx = -1; dx <= 1; ++dx)
            outlined += image.at(image.column(slider.left) + dx, image.row(slider.top - slider.height / 2)) == yellow;
        EXPECT_EQ(outlined > 0, rules == InputRules::modern) << (rules == InputRules::modern ? "modern" : "classic");
    }
}

// A slider two cells high has no room for its track, four rows down: under the modern rules it draws no line or
// marker below its rectangle.
TEST_F(SliderTest, UnderTheModernRulesASliderGivenLessDrawsNothingOutsideIt) {
    reshapeFrame(800, 600);
    slider.height = 2 * cellSize;
    for (const InputRules rules : {InputRules::classic, InputRules::modern}) {
        setInputRules(rules);
        const Image image = displayAndCapture();
        int painted = 0;
        const int bottom = image.row(slider.bottom());
        for (int y = 0; y < bottom - 1; ++y)
            for (int x = image.column(slider.left) - 4; x < image.column(slider.right()) + 12; ++x)
                painted += !(image.at(x, y) == Rgb{0, 0, 0});
        EXPECT_EQ(painted > 0, rules == InputRules::classic) << (rules == InputRules::modern ? "modern" : "classic");
    }
}
