// Panels in a real window driven by xdotool: thirty rows reached by the wheel, the thumb and Tab, a folded section
// whose rows below move up, and a window moved by its caption that stays inside the window.
#include <gtest/gtest.h>

#include <string>

#include "demo_driver.h"

namespace {

const Program panelsProgram{PROGRAM_PATH, "Panels"};

// The middle of the cell `column` cells from the window's left edge and `row` cells from its top (8 pixels a cell).
int px(int column) { return 8 * column + 4; }

class PanelsWindow : public testing::Test {
protected:
    explicit PanelsWindow(const char* rules = "classic") : driver(800, 600, {std::string("ZVK_RULES=") + rules}, panelsProgram) {}

    // A press and release at the cell, then whether the program reported the button's name.
    bool clickReports(int column, int row, const std::string& name) {
        driver.click(px(column), px(row));
        return driver.waitForOutput("pressed " + name + "\n", 1, 3s);
    }
    // The left button held from one cell to another.
    void dragCells(int column, int row, int toColumn, int toRow) {
        driver.moveTo(px(column), px(row));
        driver.xdotool("mousedown 1");
        driver.moveTo(px(toColumn), px(toRow));
        driver.xdotool("mouseup 1");
    }

    DemoDriver driver;
};

class PanelsWindowModern : public PanelsWindow {
protected:
    PanelsWindowModern() : PanelsWindow("modern") {}
};

// The Rows panel: cells 2 to 31 across, 2 to 41 down; its inner area from row 5, 36 rows; the right margin in
// column 31 (the track from row 6). Scrolled to its last, 83 cells, Row 30 lies in rows 38 to 40.
TEST_F(PanelsWindow, TheWheelReachesTheLastOfThirtyRows) {
    EXPECT_FALSE(clickReports(10, 39, "Row 30")) << "out of view at first";
    driver.moveTo(px(10), px(20));
    for (int notch = 0; notch < 30; ++notch) driver.click(px(10), px(20), 5);
    EXPECT_TRUE(clickReports(10, 39, "Row 30"));
}

TEST_F(PanelsWindow, DraggingTheThumbReachesTheLastRow) {
    dragCells(31, 7, 31, 70);
    EXPECT_TRUE(clickReports(10, 39, "Row 30"));
}

TEST_F(PanelsWindowModern, TabToARowOutOfViewScrollsToIt) {
    driver.moveTo(px(10), px(20));
    for (int tab = 0; tab < 29; ++tab) driver.key("Tab");  // from Row 1, which has the focus first
    driver.key("Return");
    ASSERT_TRUE(driver.waitForOutput("pressed Row 30\n", 1, 3s));
    EXPECT_TRUE(clickReports(10, 39, "Row 30")) << "where it was scrolled to";
}

// The Sections panel from column 40: Video's caption in row 6, its Vsync in rows 8 to 10, Below in rows 13 to 15;
// Video folded to rows 5 to 7, Below moves to rows 9 to 11.
TEST_F(PanelsWindow, AFoldedSectionShowsItsCaptionAloneAndTheRowsBelowMoveUp) {
    EXPECT_TRUE(clickReports(50, 9, "Vsync"));
    driver.click(px(45), px(6));
    EXPECT_TRUE(clickReports(50, 9, "Below"));
    const Image image = driver.screen();
    EXPECT_EQ(image.cellRows(8 * 41, 600 - 8 * 7), glyphRows('V')) << "its caption shows";
    driver.click(px(45), px(6));
    EXPECT_TRUE(clickReports(50, 9, "Vsync")) << "unfolded again";
}

// The Window panel: columns 72 to 91, rows 2 to 11, Inside in rows 5 to 7.
TEST_F(PanelsWindow, AMovedWindowFollowsTheDragOfItsCaptionAndStaysInsideTheWindow) {
    EXPECT_FALSE(clickReports(70, 9, "Inside"));
    dragCells(80, 3, 75, 6);  // five cells left and three down: Inside in rows 8 to 10 from column 68
    EXPECT_TRUE(clickReports(70, 9, "Inside"));
    dragCells(80, 6, 180, 106);  // far past the bottom-right corner: columns 80 to 99, rows 65 to 74
    EXPECT_TRUE(clickReports(90, 69, "Inside"));
}

}  // namespace
