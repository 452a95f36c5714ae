// A drop-down and a tooltip as a user meets them in a real window at 800x600, under both rules: the list opens over
// the button below it, chooses by a press and by Up and Enter, closes without choosing on Esc and on a press
// outside, which reaches nothing; the tooltip shows after a rest and goes on a move.
#include <gtest/gtest.h>

#include <string>

#include "demo_driver.h"

namespace {

const float c = static_cast<float>(16.0 / 600);  // one cell at 800x600
const Program popupProgram{PROGRAM_PATH, "Popups"};

// The drop-down spans (-0.8, 0.8) to (0.4, 0.6); its open list's rows start a cell in from its bottom-left corner.
const float rowsLeft = -0.8f + c, rowsTop = 0.6f - c;
const WindowPixel onDrop = viewToWindow(-0.2f, 0.7f, 800, 600), onGo = viewToWindow(-0.4f, -0.55f, 800, 600);
const WindowPixel offEverything = viewToWindow(1.2f, -0.9f, 800, 600);

WindowPixel onRow(int k) { return viewToWindow(-0.5f, rowsTop - (static_cast<float>(k) + 0.5f) * c, 800, 600); }
// Whether the open list's last row shows "Ultra", which the test never highlights: the list is open.
bool listShows(const Image& image) { return image.cell(rowsLeft, rowsTop - 4 * c) == glyphRows('U'); }
// The option the closed box shows starts with the letter: the longest option's 6 cells end two cells in from the right.
bool optionShows(const Image& image, char first) { return image.cell(0.4f - 9 * c, 0.8f - 2 * c) == glyphRows(first); }

class PopupWindow : public testing::TestWithParam<const char*> {
protected:
    DemoDriver driver{800, 600, {std::string("ZVK_RULES=") + GetParam()}, popupProgram};

    void open() {
        driver.click(onDrop.x, onDrop.y);
        driver.waitForScreen(listShows);
        ASSERT_TRUE(listShows(driver.screen())) << "the list opens";
    }
    void expectClosed(const char* what) {
        EXPECT_FALSE(listShows(driver.waitForScreen([](const Image& image) { return !listShows(image); }))) << what;
    }
};

TEST_P(PopupWindow, ADropDownOpensOverTheButtonChoosesAndClosesWithoutChoosing) {
    ASSERT_TRUE(optionShows(driver.waitForScreen([](const Image& image) { return optionShows(image, 'L'); }), 'L'));
    open();
    driver.click(onRow(2).x, onRow(2).y);
    EXPECT_TRUE(driver.waitForOutput("chose 2")) << "a press on the row over the button";
    expectClosed("after choosing");
    EXPECT_TRUE(optionShows(driver.waitForScreen([](const Image& image) { return optionShows(image, 'H'); }), 'H'));

    open();
    driver.key("Up");
    driver.key("Return");
    EXPECT_TRUE(driver.waitForOutput("chose 1")) << "Up and Enter";
    expectClosed("after Enter");

    open();
    driver.key("Down");
    driver.key("Escape");
    expectClosed("on Esc");

    open();
    driver.click(onGo.x, onGo.y);
    expectClosed("on a press outside");
    driver.click(onGo.x, onGo.y);
    EXPECT_TRUE(driver.waitForOutput("go")) << "the next press reaches the button";
    EXPECT_EQ(driver.countInOutput("go"), 1) << "the press that closed the list reached nothing";
    EXPECT_EQ(driver.countInOutput("under"), 0);
    EXPECT_EQ(driver.countInOutput("chose"), 2) << "Esc and the press outside chose nothing";
}

TEST_P(PopupWindow, ATooltipShowsAfterARestAndGoesOnAMove) {
    driver.waitForScreen([](const Image& image) { return optionShows(image, 'L'); });
    driver.moveTo(onGo.x, onGo.y);
    // Its text a cell inside the box that lies a cell below and to the right of the pointer.
    const float x = static_cast<float>(onGo.x - 400) / 300 + 2 * c, y = -static_cast<float>(onGo.y - 300) / 300 - 3 * c;
    const auto shown = [x, y](const Image& image) { return image.cell(x, y) == glyphRows('S') && image.cell(x + c, y) == glyphRows('t'); };
    EXPECT_TRUE(shown(driver.waitForScreen(shown))) << "after a rest";
    driver.moveTo(offEverything.x, offEverything.y);
    EXPECT_FALSE(shown(driver.waitForScreen([&shown](const Image& image) { return !shown(image); }))) << "gone on a move";
}

INSTANTIATE_TEST_SUITE_P(BothRules, PopupWindow, testing::Values("classic", "modern"));

}  // namespace
