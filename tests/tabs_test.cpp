// The tabs: a press on a tab or Left and Right show one page at a time and report it, only that page's controls are
// hit and reached by Tab (a focus on a page hidden goes to the tab row), the pages follow the tabs and die with them, and the tab row shows the page's tab inverted.
#include <gtest/gtest.h>

#include <GL/glut.h>

#include <string>
#include <vector>

#include <zvk/frame/frame.h>
#include <zvk/overlay/cell_path.h>
#include <zvk/widgets/anchor.h>
#include <zvk/widgets/button.h>
#include <zvk/widgets/registry.h>
#include <zvk/widgets/tabs.h>

#include "gl_window.h"
#include "toolkit_test.h"
#include "frame/callbacks.h"
#include "widgets/widget_registry.h"

namespace {

// A cell as the tab row draws it inverted: lit where the glyph is dark.
CellRows inverted(const CellRows& rows) {
    CellRows out{};
    // The complement is taken as an int, so the mask cuts it back to the eight pixels of a row:
    // 0x18 becomes 0xE7.
    for (std::size_t r = 0; r < rows.size(); ++r) out[r] = ~rows[r] & 0xFF;
    return out;
}

class TabsTest : public ToolkitTest {
public:  // the table of steps reaches in
    // Gives every page one button that records its page's number, so a test can tell which page's
    // button was hit although all three lie at the same place.
    TabsTest() {
        for (int i = 0; i < 3; ++i)
            tabs.page(i)->addRow(new Button(0, 0, 0, 0, tabs.captions[static_cast<std::size_t>(i)].c_str(),
                                            [this, i] { pressed.push_back(i); }));
    }
    // Runs while the tabs field still exists, so the tabs see the window return to its size; the
    // reset in the base destructor comes after they are gone.
    void TearDown() override { resizeTestWindow(800, 600); }

    float c() const { return cellSize; }
    // The middle of cell k of the tab row: " Video  Audio  Keys ", a cell in from the left edge.
    ViewPoint tabCell(int k) const { return {tabs.left + (1.5f + static_cast<float>(k)) * c(), tabs.top - 1.5f * c()}; }
    // The middle of the pages' button, which lies at the same place on every page.
    ViewPoint button() const {
        // The record's first child is the button the constructor added, as long as a test adds its
        // own rows after it.
        const Widget& b = *recordOf(tabs.page(0))->children.front();
        return {b.left + b.width / 2, b.top - b.height / 2};
    }
    // Turns the view point into a window pixel and sends it through the toolkit's mouse routing,
    // so hit testing, focus and the application's hook all take part.
    static void route(int state, ViewPoint p) {
        const WindowPixel px = viewToWindow(p.x, p.y, windowWidth, windowHeight);
        routeMouse(GLUT_LEFT_BUTTON, state, px.x, px.y);
    }
    static void press(ViewPoint p) {
        route(GLUT_DOWN, p);
        route(GLUT_UP, p);
    }

    // Declared before the tabs and so destroyed after them: the callbacks that write here never
    // outlive the vectors.
    std::vector<int> reported, pressed;
    // Left -0.5, top 0.75, width 1, height 1.5.
    Tabs tabs{0.25f, 0.125f, 0.5f, 0.75f, {"Video", "Audio", "Keys"}, [this](int i) { reported.push_back(i); }};
};

// At namespace scope because the mouse hook is a plain function pointer, whose lambda can capture
// nothing.
bool tookPress = false;  // overlayTookEvent() at the last press, as the mouse hook saw it

TEST_F(TabsTest, APressOnATabOrLeftAndRightShowOnePageAndReportEachChangeUnderEitherRules) {
    // An empty caption list is refused with a thrown string literal, hence the const char* type.
    EXPECT_THROW(Tabs(0, 0, 1, 1, {}, nullptr), const char*) << "tabs need a page";
    // Records on the button's way down alone; otherwise the release that press() sends next would
    // overwrite the answer.
    mouseHook = [](int, int state, int, int) { if (state == GLUT_DOWN) tookPress = overlayTookEvent(); };
    // The steps build on each other, so their order matters: selected is the page after the step,
    // starting from page 0. " Video " covers cells 0 to 6, " Audio " 7 to 13 and " Keys " 14 to
    // 19, so cell 9 is on Audio, 7 is Audio's leading blank, 16 is on Keys and 25 is past them
    // all. The actions are plain function pointers and get the fixture as their argument.
    struct Step { const char* what; void (*act)(TabsTest&); int selected; bool took; } steps[] = {
        {"a press on Audio", [](TabsTest& t) { t.press(t.tabCell(9)); }, 1, true},
        {"a release on Keys", [](TabsTest& t) { t.route(GLUT_UP, t.tabCell(16)); }, 1, true},
        {"a press on Audio again", [](TabsTest& t) { t.press(t.tabCell(7)); }, 1, true},
        {"a press past the last tab", [](TabsTest& t) { t.press(t.tabCell(25)); }, 1, true},
        {"a press in the cell below the row's box", [](TabsTest& t) { t.press({t.tabCell(1).x, t.tabs.top - 3.5f * t.c()}); }, 1, true},
        {"Right", [](TabsTest&) { routeSpecial(GLUT_KEY_RIGHT, 0, 0); }, 2, true},
        {"Right at the last", [](TabsTest&) { routeSpecial(GLUT_KEY_RIGHT, 0, 0); }, 2, true},
        {"Left", [](TabsTest&) { routeSpecial(GLUT_KEY_LEFT, 0, 0); }, 1, true},
        {"a press on the first tab's blank cell", [](TabsTest& t) { t.press(t.tabCell(0)); }, 0, true},
        {"a press on the scene", [](TabsTest& t) { t.press({0.9f, -0.9f}); }, 0, false},
    };
    // The table ends on page 0, which is where the second round has to start.
    for (InputRules rules : {InputRules::classic, InputRules::modern}) {
        setInputRules(rules);
        // The arrow keys go to the focused control, so the tabs need the focus before the steps
        // with Left and Right.
        setFocus(&tabs);
        reported.clear();
        for (const Step& s : steps) {
            // Preset to the wrong answer, so a press that never reaches the hook fails the check
            // below.
            tookPress = !s.took;
            s.act(*this);
            const char* r = rules == InputRules::modern ? "modern: " : "classic: ";
            EXPECT_EQ(tabs.selected, s.selected) << r << s.what;
            // The step's description decides whether the hook's answer is checked: a new step that
            // presses the button needs the word "press" in it, and one that does not must avoid
            // it.
            if (std::string(s.what).find("press") != std::string::npos) {
                EXPECT_EQ(tookPress, s.took) << r << s.what;
            }
            for (int k = 0; k < 3; ++k) EXPECT_EQ(isShown(tabs.page(k)), k == s.selected) << r << s.what << ": page " << k;
        }
        // Ten steps give four reports: Audio, Right, Left and the first tab. Pressing the shown
        // tab again, or Right at the last page, changes nothing and reports nothing.
        EXPECT_EQ(reported, (std::vector<int>{1, 2, 1, 0})) << (rules == InputRules::modern ? "modern" : "classic");
    }
    // An index out of range is moved to the nearest page, 7 to 2 and -1 to 0, while page() below
    // throws for one.
    tabs.setSelected(7);
    EXPECT_EQ(tabs.selected, 2) << "kept within the pages";
    EXPECT_TRUE(isShown(tabs.page(2)));
    tabs.setSelected(-1);
    EXPECT_EQ(tabs.selected, 0);
    // The four are those of the last round through the table, so the two calls above added none.
    EXPECT_EQ(reported.size(), 4u) << "setSelected does not call back";
    EXPECT_THROW(tabs.page(3), const char*);
}

TEST_F(TabsTest, OnlyTheShownPagesControlsAreHitAndTabNeverReachesAHiddenPage) {
    Button after(0.8f, 0.9f, 0.1f, 0.1f, "After", nullptr);  // where a focus passing on past the tabs would land
    for (InputRules rules : {InputRules::classic, InputRules::modern}) {
        setInputRules(rules);
        // Each round ends on the page after the one it tested, so going 0, 2, 1 makes the next
        // setSelected a real change: after 0 the tabs show 1, after 2 they show 0.
        for (int shown : {0, 2, 1}) {
            tabs.setSelected(shown);
            pressed.clear();
            // The three buttons coincide, so a hidden one that was still hit would add its own
            // number to pressed.
            press(button());
            EXPECT_EQ(pressed, std::vector<int>{shown}) << "only the shown page's button is hit";
            bool reachedItsButton = false;
            // Eight controls are registered here: the tabs, three pages, three buttons and After.
            // Eight Tabs therefore make a full round even if every one of them were a stop.
            for (int n = 0; n < 8; ++n) {
                routeKeyboard('\t', 0, 0);
                const Widget* focused = focusedControl();
                // Fatal, because the checks after it use the focused control.
                ASSERT_NE(focused, nullptr);
                EXPECT_TRUE(isShown(focused)) << "page " << shown << ", Tab " << n;
                reachedItsButton |= parentOf(focused) == tabs.page(shown);
            }
            EXPECT_TRUE(reachedItsButton) << "page " << shown;
            // Puts the focus inside the shown page, so that changing the page hides the focused
            // control.
            setFocus(recordOf(tabs.page(shown))->children.front());
            tabs.setSelected((shown + 1) % 3);
            EXPECT_EQ(focusedControl(), &tabs) << "the focus on a page hidden goes to the tab row";
        }
    }
}

// A hidden page's controls stay where their page would lie, so showing it needs no placing.
TEST_F(TabsTest, ThePagesFollowTheTabsAnchoredInAPanelAndAcrossResizes) {
    // Compares all three pages, the two hidden ones included, with the tabs' page area. It is
    // called again after each change of place, and when names the change in a failure.
    const auto pagesLieInThePageArea = [this](const char* when) {
        for (int k = 0; k < 3; ++k) {
            const Rect page = *tabs.page(k), area = tabs.pageArea();
            EXPECT_FLOAT_EQ(page.left, area.left) << when;
            EXPECT_FLOAT_EQ(page.top, area.top) << when;
            // The 4 cells are the three of the tab row's box, its caption row between two border
            // rows, and one empty cell.
            EXPECT_FLOAT_EQ(page.top, tabs.top - 4 * c()) << when << ": below the row's box and a cell";
            EXPECT_FLOAT_EQ(page.width, tabs.width) << when;
            EXPECT_FLOAT_EQ(page.bottom(), tabs.bottom()) << when;
            const Widget& b = *recordOf(tabs.page(k))->children.front();
            EXPECT_FLOAT_EQ(b.top, tabs.page(k)->innerArea().top) << when << ": the page's row";
        }
    };
    pagesLieInThePageArea("as made");
    // Natural heights are counted in cells, not in view units, so cellSize has no part here.
    EXPECT_FLOAT_EQ(tabs.naturalHeight(), 4 + tabs.page(0)->naturalHeight()) << "the row's box, a cell and a page";
    anchorTo(&tabs, Anchor::bottomRight, 2, 1, 30, 20);
    pagesLieInThePageArea("anchored");
    // Fatal, since without the new size the next check would only repeat the last one.
    ASSERT_TRUE(resizeTestWindow(1024, 768));
    pagesLieInThePageArea("after a resize");
    auto* panel = new Panel(0, 0, 1, 1, "Options");
    auto* inPanel = new Tabs(0, 0, 0, 0, {"One", "Two"}, nullptr);
    inPanel->page(1)->addRow(new Button(0, 0, 0, 0, "Deep", nullptr));
    panel->addRow(inPanel);
    // The first 4 cells are the tab row's box and the gap, which leaves 4 + 3 for a page. The
    // button is on page 1 while page 0 is shown, so a hidden page's needs count too.
    EXPECT_FLOAT_EQ(inPanel->height, (4 + 4 + 3) * cellSize) << "a row as high as the tabs need";
    EXPECT_FLOAT_EQ(inPanel->page(1)->top, panel->innerArea().top - 4 * cellSize);
    panel->setScrolling(true);
    // The extra rows make the content higher than the panel, so that there is something to scroll.
    for (int row = 0; row < 30; ++row) panel->addRow(new Button(0, 0, 0, 0, "Row", nullptr));
    panel->setScrollOffset(3);
    // The page began 4 cells below the panel's inner top; scrolled up by 3, it begins 1 cell below
    // it.
    EXPECT_FLOAT_EQ(inPanel->page(1)->top, panel->innerArea().top - 1 * cellSize) << "the pages scroll with the tabs";
    EXPECT_EQ(inPanel->selected, 0) << "the tabs' own state untouched by their panel's placing";
    EXPECT_EQ(inPanel->captions, (std::vector<std::string>{"One", "Two"}));
    // Takes the rows and the nested tabs with it; anything left would fail the fixture's registry
    // check.
    delete panel;
}

TEST_F(TabsTest, DeletingTheTabsDeletesThePagesEvenFromTheirOwnCallback) {
    auto* own = new Tabs(0, 0, 1, 0.5f, {"A", "B"}, nullptr);
    own->page(1)->addRow(new Button(0, 0, 0, 0, "Deep", nullptr));
    // Holds own by reference, so the callback can both delete the tabs and clear the test's
    // pointer to them. The tabs are thus destroyed while their own press is being handled, and the
    // release that follows finds them gone.
    own->changeCallback = [&own](int) {
        delete own;
        own = nullptr;
    };
    const std::size_t before = controlCount();
    // The row starts a cell in and " A " takes three cells, so 5.5 cells from the left edge is the
    // middle of the row's cell 4, the letter B.
    press({own->left + 5.5f * c(), own->top - 1.5f * c()});  // on " B "
    EXPECT_EQ(own, nullptr);
    // The count drops by 1 + 2 + 1.
    EXPECT_EQ(controlCount(), before - 4) << "the tabs, two pages and the button are gone";
}

// Under the modern rules the focus outline goes round the tab row's box, which Left and Right change, not the page.
TEST_F(TabsTest, TheFocusOutlineGoesRoundTheTabRowAlone) {
    setInputRules(InputRules::modern);
    setFocus(&tabs);
    const Image image = displayAndCapture();
    const Rgb yellow{255, 255, 0};
    // Looks at the pixel row and its two neighbours, so that rounding an edge to a pixel cannot
    // hide the line.
    const auto outlinedAt = [&image, &yellow](float x, float y) {
        int outlined = 0;
        for (int dy = -1; dy <= 1; ++dy) outlined += image.at(image.column(x), image.row(y) + dy) == yellow;
        return outlined > 0;
    };
    // Halfway along the edges, -0.5 + 1 / 2 = 0 in view units, well away from the corners.
    const float middle = tabs.left + tabs.width / 2;
    // The box is three cells high, so its bottom edge lies 3 cells below the tabs' top.
    EXPECT_TRUE(outlinedAt(middle, tabs.top - 3 * c())) << "the box's bottom edge";
    EXPECT_FALSE(outlinedAt(middle, tabs.bottom())) << "nothing round the page";
    setInputRules(InputRules::classic);
}

TEST_F(TabsTest, TheShownPagesTabIsInvertedAndOnlyItsControlsAreDrawnOnEitherCellPath) {
    // Gives the pages the letters X, Y and Z as a second row. They come after the buttons, which
    // is why the label is found below as the last child.
    for (int k = 0; k < 3; ++k) {
        auto* label = new Label(0, 0, 0, 0, std::string(1, static_cast<char>('X' + k)));
        tabs.page(k)->addRow(label);
    }
    // The captions stand on the second cell row, inside the box's border, so their bottom is two
    // cells down and their first cell one cell in.
    const float rowBottom = tabs.top - 2 * c(), rowLeft = tabs.left + c();
    const auto cellX = [&](int k) { return rowLeft + static_cast<float>(k) * c(); };
    for (CellPath path : {perCharacterCells, batchedCells}) {
        cellPath = path;
        for (int shown : {0, 1}) {
            tabs.setSelected(shown);
            const Image image = displayAndCapture();
            const char* p = path == batchedCells ? "batched" : "per character";
            // Each caption follows a blank, so V is in cell 1 and A in cell 7 + 1 = 8.
            EXPECT_EQ(image.cell(cellX(1), rowBottom), shown == 0 ? inverted(glyphRows('V')) : glyphRows('V')) << p;
            EXPECT_EQ(image.cell(cellX(8), rowBottom), shown == 1 ? inverted(glyphRows('A')) : glyphRows('A')) << p;
            // Cell 0 or 7, the first of the shown tab: the inversion covers the whole tab, so its
            // blank is fully lit.
            EXPECT_EQ(image.cell(cellX(7 * shown), rowBottom), inverted(glyphRows(' '))) << p << ": the blank before it";
            // K is in cell 14 + 1 = 15. Its page is never selected here, so it has to stay plain
            // in every round.
            EXPECT_EQ(image.cell(cellX(15), rowBottom), glyphRows('K')) << p;
            const Widget& label = *recordOf(tabs.page(shown))->children.back();
            // The labels of all pages share one place, so a hidden page's letter drawn there would
            // spoil the glyph.
            EXPECT_EQ(image.cell(label.left, label.top - 2 * c()), glyphRows(static_cast<unsigned char>('X' + shown)))
                << p << ": the shown page's label alone";
        }
    }
}

}  // namespace
