// Tabs as a user meets them in a real window, under both input rules: Tab and Space reach the buttons of the shown
// page only, a click on a tab shows its page, and the tab row and the page's caption show which page it is.
#include <gtest/gtest.h>

#include <string>

#include "demo_driver.h"

namespace {

const Program tabsProgram{PROGRAM_PATH, "ZVK tabs"};

// The screen in window pixels at 800x600 (rows counted from the bottom, as cells are read): the tabs one cell in
// from the top-left corner, their row of " Video  Audio  Keys " on the second cell row a cell in; the pages four
// cells below the tabs' top, their caption on their second row.
const int tabRowBottom = 600 - 3 * 8, pageCaptionBottom = 600 - 7 * 8;
int tabCellLeft(int k) { return 2 * 8 + 8 * k; }

CellRows inverted(const CellRows& rows) {
    CellRows out{};
    for (std::size_t r = 0; r < rows.size(); ++r) out[r] = ~rows[r] & 0xFF;
    return out;
}

// Tab and Space, round and round the focus, with the pointer over no control, and the presses they made.
std::string pressesByTabAndSpace(DemoDriver& screen) {
    screen.moveTo(700, 500);
    const std::size_t from = screen.output().size();
    const int before = screen.countInOutput("done");
    for (int n = 0; n < 8; ++n) screen.key("Tab space");
    screen.key("period");
    EXPECT_TRUE(screen.waitForOutput("done", before + 1));
    return screen.output().substr(from);
}

class TabsWindowTest : public testing::TestWithParam<const char*> {};

TEST_P(TabsWindowTest, TabReachesOnlyTheShownPageAndAClickOnATabShowsAnother) {
    DemoDriver screen(800, 600, {std::string("ZVK_RULES=") + GetParam()}, tabsProgram);
    Image image = screen.waitForScreen([](const Image& s) { return s.cellRows(8, pageCaptionBottom) == glyphRows('V'); });
    EXPECT_EQ(image.cellRows(tabCellLeft(1), tabRowBottom), inverted(glyphRows('V'))) << "the first page's tab";
    EXPECT_EQ(image.cellRows(tabCellLeft(15), tabRowBottom), glyphRows('K'));
    const std::string first = pressesByTabAndSpace(screen);
    for (const char* shown : {"Fire", "Jump"}) EXPECT_NE(first.find(shown), std::string::npos) << first;
    for (const char* hidden : {"Mute", "Loud", "Bind", "Swap"}) EXPECT_EQ(first.find(hidden), std::string::npos) << first;

    screen.click(tabCellLeft(16) + 4, 600 - tabRowBottom - 4);  // on "Keys"
    EXPECT_TRUE(screen.waitForOutput("page 2"));
    image = screen.waitForScreen([](const Image& s) { return s.cellRows(8, pageCaptionBottom) == glyphRows('K'); });
    EXPECT_EQ(image.cellRows(tabCellLeft(15), tabRowBottom), inverted(glyphRows('K'))) << "the last page's tab";
    EXPECT_EQ(image.cellRows(tabCellLeft(1), tabRowBottom), glyphRows('V'));
    const std::string last = pressesByTabAndSpace(screen);
    for (const char* shown : {"Bind", "Swap"}) EXPECT_NE(last.find(shown), std::string::npos) << last;
    for (const char* hidden : {"Fire", "Jump", "Mute", "Loud"}) EXPECT_EQ(last.find(hidden), std::string::npos) << last;
}

INSTANTIATE_TEST_SUITE_P(BothRules, TabsWindowTest, testing::Values("classic", "modern"));

}  // namespace
