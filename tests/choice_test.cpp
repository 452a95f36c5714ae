// The choice: stepping by the arrow cells, Left and Right and the wheel without wrapping, and its caption, arrows
// and option on the second row.
#include <gtest/gtest.h>

#include <GL/glut.h>

#include <string>
#include <vector>

#include <zvk/frame/frame.h>
#include <zvk/widgets/choice.h>

#include "gl_window.h"
#include "toolkit_test.h"
#include "frame/callbacks.h"

namespace {

const CellRows leftArrowRows = rowsOf("FF 81 8D BD BD 8D 81 FF");
const CellRows rightArrowRows = rowsOf("FF 81 B1 BD BD B1 81 FF");

class ChoiceTest : public ToolkitTest {
public:  // the table of steps reaches in
    void TearDown() override { resizeTestWindow(800, 600); }

    float c() const { return cellSize; }
    float R() const { return choice.left + choice.width; }
    float rowY() const { return choice.top - 1.5f * c(); }
    // The arrow cells: the right one a cell in from the right edge, the left one past "Medium" (6 cells) and a cell
    // either side of it.
    float rightArrowX() const { return R() - 1.5f * c(); }
    float leftArrowX() const { return R() - 10.5f * c(); }

    std::vector<int> reported;
    // Left -0.5, top 0.5, width 1, height 0.25.
    Choice choice{0.25f, 0.25f, 0.5f, 0.125f, "Quality", {"Low", "Medium", "High"}, [this](int i) { reported.push_back(i); }};
};

TEST_F(ChoiceTest, ArrowsKeysAndTheWheelStepWithoutWrappingAndReportEachChange) {
    EXPECT_EQ(choice.index, 0) << "a new choice";
    struct Step { const char* what; void (*act)(ChoiceTest&); int index; } steps[] = {
        {"left arrow at the first", [](ChoiceTest& t) { t.choice.onMouse(0, GLUT_DOWN, t.leftArrowX(), t.rowY()); }, 0},
        {"right arrow", [](ChoiceTest& t) { t.choice.onMouse(0, GLUT_DOWN, t.rightArrowX(), t.rowY()); }, 1},
        {"a release", [](ChoiceTest& t) { t.choice.onMouse(0, GLUT_UP, t.rightArrowX(), t.rowY()); }, 1},
        {"between the arrows", [](ChoiceTest& t) { t.choice.onMouse(0, GLUT_DOWN, t.R() - 5 * t.c(), t.rowY()); }, 1},
        {"Right", [](ChoiceTest& t) { t.choice.onSpecialKey(GLUT_KEY_RIGHT, 0, 0); }, 2},
        {"Right at the last", [](ChoiceTest& t) { t.choice.onSpecialKey(GLUT_KEY_RIGHT, 0, 0); }, 2},
        {"a notch up", [](ChoiceTest& t) { t.choice.onWheel(-1); }, 1},
        {"Left", [](ChoiceTest& t) { t.choice.onSpecialKey(GLUT_KEY_LEFT, 0, 0); }, 0},
        {"a notch down", [](ChoiceTest& t) { t.choice.onWheel(1); }, 1},
    };
    for (const Step& s : steps) {
        s.act(*this);
        EXPECT_EQ(choice.index, s.index) << s.what;
    }
    EXPECT_EQ(reported, (std::vector<int>{1, 2, 1, 0, 1}));
    choice.setIndex(7);
    EXPECT_EQ(choice.index, 2) << "kept within the options";
    choice.setIndex(-3);
    EXPECT_EQ(choice.index, 0);
    EXPECT_EQ(reported.size(), 5u) << "setIndex does not call back";
}

TEST_F(ChoiceTest, TheCaptionTheArrowsAndTheChosenOptionShowOnTheSecondRow) {
    choice.setIndex(2);
    const Image image = displayAndCapture();
    const float row = choice.top - 2 * c();
    EXPECT_EQ(image.cell(choice.left + c(), row), glyphRows('Q'));
    EXPECT_EQ(image.cell(R() - 2 * c(), row), rightArrowRows);
    EXPECT_EQ(image.cell(R() - 11 * c(), row), leftArrowRows);
    EXPECT_EQ(image.cell(R() - 9 * c(), row), glyphRows('H')) << "the option a cell after the left arrow";
}

// A program may write the index itself: one past the options draws the last and steps from it.
TEST_F(ChoiceTest, AnIndexWrittenOutOfRangeShowsAndStepsFromTheNearestOption) {
    choice.index = 9;
    EXPECT_EQ(displayAndCapture().cell(R() - 9 * c(), choice.top - 2 * c()), glyphRows('H'));
    choice.onSpecialKey(GLUT_KEY_LEFT, 0, 0);
    EXPECT_EQ(choice.index, 1);
    EXPECT_EQ(reported, (std::vector<int>{1}));
}

// An option as long as the longest fills the cells between the arrows, whatever the floats of the layout round to.
TEST_F(ChoiceTest, TheLongestOptionShowsWholeAtEveryWindowSize) {
    const std::string smooth = "Smooth";
    Choice quality{0.25f, 0.5f, 0.5f, 0.125f, "Quality", {"Fast", smooth}, nullptr};
    quality.setIndex(1);
    struct Size { int width, height; } sizes[] = {{800, 600}, {1024, 768}, {1920, 1080}, {1280, 1024}};
    for (const Size size : sizes) {
        ASSERT_TRUE(resizeTestWindow(size.width, size.height)) << size.width << "x" << size.height;
        const Image image = displayAndCapture();
        // The option's first cell: past the right arrow, the cell before it and the option's 6 cells.
        const float first = quality.left + quality.width - 9 * c(), row = quality.top - 2 * c();
        for (std::size_t k = 0; k < smooth.size(); ++k)
            EXPECT_EQ(image.cell(first + static_cast<float>(k) * c(), row), glyphRows(static_cast<unsigned char>(smooth[k])))
                << size.width << "x" << size.height << ": character " << k;
    }
}

}  // namespace
