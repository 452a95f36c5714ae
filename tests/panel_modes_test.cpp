// Panels that scroll, fold, move and resize, without a window: the events in, the offset, the fold, the place and
// what input reaches out, under both input rules.
#include <gtest/gtest.h>

#include <GL/glut.h>

#include <string>
#include <vector>

#include <zvk/widgets/anchor.h>
#include <zvk/widgets/button.h>
#include <zvk/widgets/input.h>
#include <zvk/widgets/list_box.h>
#include <zvk/widgets/panel.h>
#include <zvk/widgets/registry.h>

#include "toolkit_test.h"
#include "view/view_setup.h"
#include "widgets/widget_registry.h"

namespace {

// Drives panels through routed input events and checks the state that results: scroll offset,
// fold, place, size, focus and which control a point hits. A test builds a panel of buttons that
// log their numbers, sends presses, drags, wheel notches or keys at points reckoned in cells, then
// reads the panel's fields and the log. Most bodies run once per set of input rules, so a pass
// must delete its controls and clear the fixture's button list before the next one starts. The log
// tells whether an event meant for the panel leaked through to a button.
const InputRules bothRules[] = {InputRules::classic, InputRules::modern};

// The window's top-right corner in view units: the shorter side spans 2.
ViewPoint cornerOf(float width, float height) {
    // At 800 by 600 the shorter side is 600, so the corner is (4/3, 1); at 1000 by 600 it is (5/3,
    // 1). The opposite corner is this point negated, as the view's origin is the window's middle.
    const float shorter = width < height ? width : height;
    return {width / shorter, height / shorter};
}

// Goes into the failure messages, since the same check runs under both rules and a bare line would
// not tell which pass failed.
const char* nameOf(InputRules rules) { return rules == InputRules::classic ? "classic" : "modern"; }

// Turns cells into view points and view points into events, so that the tests can speak in a
// panel's own columns and rows. The log and the button list are shared by the test and the
// helpers, and start empty for each test because the fixture is made anew.
class PanelModesTest : public ToolkitTest {
protected:
    // The pixel arithmetic in under() and the corners worked out in the tests hold for this size
    // alone, so a test that resizes in mid-loop has to come back to it.
    void SetUp() override { resizeView(800, 600); }

    // Routes one event at the view point; whether the overlay took it.
    static bool send(InputEvent::Kind kind, ViewPoint at, int state = GLUT_DOWN, int lines = 0) {
        // Fields left unset here keep their defaults; a wheel or drag event carries a button and a
        // state too, which come from the arguments' defaults.
        InputEvent e;
        e.kind = kind;
        e.button = GLUT_LEFT_BUTTON;
        e.state = state;
        e.lines = lines;
        e.at = at;
        return routeInput(e).took;
    }
    static bool press(ViewPoint at) {
        // The answer is that of the press, taken before the release is sent, because the release
        // may be routed differently once the press has changed something.
        const bool took = send(InputEvent::Kind::button, at);
        send(InputEvent::Kind::button, at, GLUT_UP);
        return took;
    }
    // A drag is one jump from start to end with no points between, so the result must follow from
    // the distance to where the press began and not from a count of small moves.
    static void drag(ViewPoint from, ViewPoint to) {
        send(InputEvent::Kind::button, from);
        send(InputEvent::Kind::drag, to);
        send(InputEvent::Kind::button, to, GLUT_UP);
    }
    // Positive lines scroll towards the end and negative ones towards the start. GLUT_DOWN merely
    // fills the parameter that stands before the count.
    static bool wheel(ViewPoint at, int lines) { return send(InputEvent::Kind::wheel, at, GLUT_DOWN, lines); }
    // A key event gets no point: where it goes depends on the focus, so the tests set that first.
    static void key(unsigned char byte) {
        InputEvent e;
        e.kind = InputEvent::Kind::key;
        e.key = byte;
        routeInput(e);
    }
    // The control hit at the view point, in the 800x600 window.
    static Widget* under(ViewPoint p) { return controlAt(static_cast<int>(400 + 300 * p.x), static_cast<int>(300 - 300 * p.y)); }
    // The middle of the cell `column` cells right of the rectangle's left edge and `row` cells below its top.
    static ViewPoint cellOf(const Rect& r, float column, float row) {
        // Half a cell is added to land in the middle, where rounding cannot tip the point into a
        // neighbour. Rows are subtracted because the view's y grows upwards: column 5, row 1 lies
        // 5.5 cells right of the left edge and 1.5 below the top. Negative columns and rows are
        // allowed and give points outside the rectangle.
        return {r.left + (column + 0.5f) * cellSize, r.top - (row + 0.5f) * cellSize};
    }
    // A panel anchored at the window's top-left corner (in cells), `rows` buttons high that log their number.
    Panel* panelOfButtons(int rows, float x = 2, float y = 2, float width = 30, float height = 20) {
        // The zeros are placeholders, as the anchor on the next line sets place and size in cells.
        auto* panel = new Panel(0, 0, 0, 0, "Options");
        anchorTo(panel, Anchor::topLeft, x, y, width, height);
        for (int i = 1; i <= rows; ++i) {
            const std::string name = std::to_string(i);
            // The name is captured by value, since the string dies with the loop's pass while the
            // callback runs later.
            panel->addRow(new Button(0, 0, 0, 0, name.c_str(), [this, name] { log.push_back(name); }));
            // A row just added is the last of the panel's children, and it was made as a Button on
            // the line above, which is what makes the static_cast valid. Later panels append to
            // the same list, so with two panels the indices run on from one to the next.
            buttons.push_back(static_cast<Button*>(recordOf(panel)->children.back()));
        }
        return panel;
    }

    std::vector<std::string> log;
    // Borrowed pointers: the panel owns the buttons and deletes them with itself, so the list must
    // be cleared whenever a panel goes and another is built.
    std::vector<Button*> buttons;
};

// A panel of 30 button rows, each 3 cells and a gap: 119 cells of rows in an inner area of 16, so 103 to scroll.
TEST_F(PanelModesTest, TheWheelTheArrowCellsTheTrackAndTheThumbScrollByWholeCells) {
    for (InputRules rules : bothRules) {
        setInputRules(rules);
        Panel* panel = panelOfButtons(30);
        panel->setScrolling(true);
        const float margin = 29;  // the right margin's column: the up arrow in row 3, the track 4 to 17, the down arrow 18
        // The steps build on each other, so their order matters: 0, 3, 6, 3, 2, 3, 19, 3, 0. A
        // notch is worth 3 cells, an arrow 1, and a page the inner area's 16, hence 3 + 16 = 19.
        // The lambdas must capture nothing to become function pointers, which is why the margin's
        // 29 is written out in them.
        struct Step { const char* what; bool (*act)(const Panel&); int offset; } steps[] = {
            {"a notch down over a row's button", [](const Panel& p) { return wheel(cellOf(p, 5, 4), 1); }, 3},
            {"another", [](const Panel& p) { return wheel(cellOf(p, 5, 4), 1); }, 6},
            {"a notch up", [](const Panel& p) { return wheel(cellOf(p, 5, 4), -1); }, 3},
            {"the up arrow", [](const Panel& p) { return press(cellOf(p, 29, 3)); }, 2},
            {"the down arrow", [](const Panel& p) { return press(cellOf(p, 29, 18)); }, 3},
            {"the track below the thumb: a page", [](const Panel& p) { return press(cellOf(p, 29, 17)); }, 19},
            {"the track above it", [](const Panel& p) { return press(cellOf(p, 29, 4)); }, 3},
            {"two notches up, past the top", [](const Panel& p) { return wheel(cellOf(p, 5, 1), -1) && wheel(cellOf(p, 5, 1), -1); }, 0},
        };
        for (const Step& s : steps) {
            // The step acts inside this check, so it has to stay ahead of the one that reads the
            // offset.
            EXPECT_TRUE(s.act(*panel)) << nameOf(rules) << ": " << s.what << " is the overlay's";
            EXPECT_EQ(panel->scrollOffset, s.offset) << nameOf(rules) << ": " << s.what;
        }
        // At offset 0 the thumb starts at the track's top, row 4, so the press takes hold of it.
        // The target, row 60, is far past the track's end and must give the last offset and no
        // more.
        drag(cellOf(*panel, margin, 4), cellOf(*panel, margin, 60));
        EXPECT_EQ(panel->scrollOffset, 103) << nameOf(rules) << ": the thumb dragged to the bottom and past it";
        // The thumb is 14 * 16 / 119, about 1.9 cells, long and now lies at the track's bottom, so
        // row 17 is on it. Six cells up is about half of its 12 cells of travel; the checks ask
        // just for something strictly between the ends, which leaves the rounding open.
        drag(cellOf(*panel, margin, 17), cellOf(*panel, margin, 11));
        EXPECT_GT(panel->scrollOffset, 0) << nameOf(rules) << ": the thumb dragged half way back";
        EXPECT_LT(panel->scrollOffset, 103) << nameOf(rules);
        EXPECT_TRUE(log.empty()) << nameOf(rules) << ": no button was pressed meanwhile";
        // A call from the program is clamped at both ends, just as the wheel and the thumb are.
        panel->setScrollOffset(500);
        EXPECT_EQ(panel->scrollOffset, 103);
        panel->setScrollOffset(-1);
        EXPECT_EQ(panel->scrollOffset, 0);
        delete panel;
        buttons.clear();
    }
}

// Scrolling really moves the children, and what lies outside the inner area keeps its place but
// cannot be hit there. The inner area itself stays put, so one copy of it serves for the whole
// pass.
TEST_F(PanelModesTest, TheRowsFollowTheOffsetAndOnlyWhatTheInnerAreaShowsIsHit) {
    for (InputRules rules : bothRules) {
        setInputRules(rules);
        log.clear();
        Panel* panel = panelOfButtons(30);
        panel->setScrolling(true);
        const Rect inner = panel->innerArea();
        // Row 10 starts 9 * 4 = 36 cells down an inner area of 16, so its point is below the panel
        // as well and the press is left to the program.
        EXPECT_FALSE(press(cellOf(*buttons[9], 5, 1))) << nameOf(rules) << ": row 10 lies below the panel, out of view";
        panel->setScrollOffset(103);
        EXPECT_FLOAT_EQ(buttons[0]->top, inner.top + 103 * cellSize) << nameOf(rules);
        // Row 30 starts at cell 116, which offset 103 brings to 13, so its bottom is exactly at
        // 16. The thousandth of a cell absorbs float rounding.
        EXPECT_GE(buttons[29]->bottom(), inner.bottom() - cellSize / 1000) << nameOf(rules) << ": the last row in view";
        press(cellOf(*buttons[29], 5, 1));
        panel->setScrollOffset(1);  // row 1's top cell above the inner area, in the panel's empty row
        EXPECT_EQ(under(cellOf(*buttons[0], 5, 0)), panel) << nameOf(rules) << ": its cell out of view is the panel's";
        // This press falls on the panel and must log nothing; the next, one cell lower on the same
        // button, is in view and logs "1".
        press(cellOf(*buttons[0], 5, 0));
        press(cellOf(*buttons[0], 5, 1));
        EXPECT_EQ(log, (std::vector<std::string>{"30", "1"})) << nameOf(rules);
        panel->setScrollOffset(8);
        panel->setScrolling(false);
        EXPECT_EQ(panel->scrollOffset, 0) << nameOf(rules) << ": turned off, it scrolls back";
        EXPECT_FLOAT_EQ(buttons[0]->top, inner.top) << nameOf(rules);
        EXPECT_EQ(under(cellOf(*buttons[9], 5, 1)), buttons[9]) << nameOf(rules) << ": not scrolling, rows spill out";
        delete panel;
        buttons.clear();
    }
}

// The outer inner area is 16 cells high, while the nested panel is 30 high and shows 26 cells of
// its own rows. There is therefore a stretch that the nested panel shows and the outer one cuts,
// and the fifth button lies in it.
TEST_F(PanelModesTest, NestedScrollingPanelsShowOnlyWhatEveryAncestorsInnerAreaShowsAndTheWheelGoesToTheNearest) {
    auto* outer = new Panel(0, 0, 0, 0, "Outer");
    anchorTo(outer, Anchor::topLeft, 2, 2, 30, 20);
    outer->setScrolling(true);
    auto* inner = new Panel(0, 0, 0, 0, "Inner");
    outer->addRow(inner, 30);
    inner->setScrolling(true);
    for (int i = 1; i <= 10; ++i) inner->addRow(new Button(0, 0, 0, 0, std::to_string(i).c_str(), [this, i] { log.push_back(std::to_string(i)); }));
    auto* list = new ListBox(0, 0, 0, 0, "List", nullptr);
    // Six items are more than the box shows at 5 cells high, so a notch has something to scroll.
    for (const char* item : {"a", "b", "c", "d", "e", "f"}) list->addItem(item);
    outer->addRow(list, 5);
    Widget* fifth = recordOf(inner)->children[4];  // in the inner panel's view, below the outer one's
    // Shows that the nested panel alone would let the button be hit, so that the null below can
    // come from nothing but the outer panel's cut.
    ASSERT_TRUE(inner->innerArea().contains(cellOf(*fifth, 5, 1)));
    EXPECT_EQ(under(cellOf(*fifth, 5, 1)), nullptr);
    press(cellOf(*fifth, 5, 1));
    EXPECT_TRUE(log.empty());
    wheel(cellOf(*recordOf(inner)->children[0], 5, 1), 1);
    EXPECT_EQ(inner->scrollOffset, 3) << "over a button, the wheel scrolls the panel it lies in";
    EXPECT_EQ(outer->scrollOffset, 0);
    // The rows are 30 + 1 + 5 = 36 cells high against 16 in view, which makes 20 the largest
    // offset. Without this scroll the list would be out of view and the wheel would not reach it.
    outer->setScrollOffset(20);  // its last: the list box's bottom on the inner area's
    wheel(cellOf(*list, 5, 3), 1);
    EXPECT_EQ(list->firstVisible, 1u) << "a list box takes the wheel itself";
    EXPECT_EQ(outer->scrollOffset, 20);
    delete outer;
}

TEST_F(PanelModesTest, UnderTheModernRulesTabToARowOutOfViewScrollsItIntoView) {
    for (InputRules rules : bothRules) {
        setInputRules(rules);
        Panel* panel = panelOfButtons(30);
        panel->setScrolling(true);
        const Rect inner = panel->innerArea();
        setFocus(buttons[0]);
        // From the first button, 29 Tabs reach the thirtieth. The classic pass sends them all as
        // well but skips the checks in the loop, since there the one claim is that the offset
        // stays 0.
        for (int tabs = 1; tabs < 30; ++tabs) {
            key('\t');
            const Widget* focused = focusedControl();
            if (rules == InputRules::classic) continue;
            ASSERT_EQ(focused, buttons[static_cast<std::size_t>(tabs)]);
            // Top and bottom are checked together, as a row that is merely partly in view would
            // pass one of them.
            EXPECT_LE(focused->top, inner.top + cellSize / 1000) << "Tab " << tabs;
            EXPECT_GE(focused->bottom(), inner.bottom() - cellSize / 1000) << "Tab " << tabs;
        }
        if (rules == InputRules::modern) {
            EXPECT_EQ(panel->scrollOffset, 103) << "the last row's bottom on the inner area's";
            // The wrap needs a scroll in the other direction, from 103 all the way back, so it
            // covers rows hidden above the view as the loop covers those below.
            key('\t');  // round to the first row
            EXPECT_EQ(panel->scrollOffset, 0);
        } else {
            EXPECT_EQ(panel->scrollOffset, 0) << "classic Tab never scrolls";
        }
        delete panel;
        buttons.clear();
    }
}

TEST_F(PanelModesTest, AFoldedPanelShowsItsCaptionsRowAloneAndTheRowsBelowItMoveUp) {
    for (InputRules rules : bothRules) {
        setInputRules(rules);
        log.clear();
        auto* settings = new Panel(0, 0, 0, 0, "Settings");
        anchorTo(settings, Anchor::topLeft, 2, 2, 30, 40);
        auto* video = new Panel(0, 0, 0, 0, "Video");
        video->setCollapsible(true);
        video->addRow(new Button(0, 0, 0, 0, "Vsync", [this] { log.push_back("Vsync"); }));
        settings->addRow(video);
        auto* below = new Button(0, 0, 0, 0, "Below", [this] { log.push_back("Below"); });
        settings->addRow(below);
        Widget* vsync = recordOf(video)->children[0];
        // Taken while the panel is open, for after the fold the same point has to hit something
        // else. It lies 4.5 cells below the top of Video, and the folded panel's next row covers
        // cells 4 to 7.
        const ViewPoint onVsync = cellOf(*vsync, 5, 1);
        const float openTop = below->top;
        // The steps alternate between folded and open, each starting from what the one before
        // left. The comma in the key steps sets the focus before the key is routed.
        struct Step { const char* what; void (*act)(Panel&); bool folded; } steps[] = {
            {"a press on the caption's row", [](Panel& p) { press(cellOf(p, 3, 1)); }, true},
            {"another", [](Panel& p) { press(cellOf(p, 3, 1)); }, false},
            {"a press on its empty row below the caption", [](Panel& p) { press(cellOf(p, 3, 2)); }, true},
            {"Enter on it focused", [](Panel& p) { setFocus(&p), key('\r'); }, false},
            {"Space on it focused", [](Panel& p) { setFocus(&p), key(' '); }, true},
            {"the program", [](Panel& p) { p.setCollapsed(false); }, false},
        };
        for (const Step& s : steps) {
            s.act(*video);
            const char* rulesName = nameOf(rules);
            EXPECT_EQ(video->collapsed, s.folded) << rulesName << ": " << s.what;
            // Open, the panel takes 3 cells above its rows, 3 for the button and 1 for the margin,
            // 7 in all. Folded it keeps the top 3, and with the gap of one cell the next row
            // starts 4 below its top instead of 8.
            EXPECT_FLOAT_EQ(video->height, (s.folded ? 3 : video->naturalHeight()) * cellSize) << rulesName << ": " << s.what;
            EXPECT_FLOAT_EQ(video->naturalHeight(), s.folded ? 3 : 7) << rulesName << ": " << s.what;
            EXPECT_FLOAT_EQ(below->top, s.folded ? video->top - 4 * cellSize : openTop) << rulesName << ": " << s.what;
            EXPECT_EQ(isShown(vsync), !s.folded) << rulesName << ": " << s.what;
        }
        video->setCollapsed(true);
        press(onVsync);
        EXPECT_EQ(log, (std::vector<std::string>{"Below"})) << nameOf(rules) << ": where its child was, the row below it now";
        if (rules == InputRules::modern) {
            setFocus(below);
            // Tab goes round from the last control to the first that takes keys. That is Video:
            // Settings is not collapsible and the button in Video is hidden by the fold.
            key('\t');
            EXPECT_EQ(focusedControl(), video) << "a collapsible panel takes the focus; its folded child does not";
            video->setCollapsible(false);
            EXPECT_EQ(focusedControl(), below) << "no longer collapsible, it takes no keys and the focus moves on";
        }
        delete settings;
    }
    // This panel has no row height to go back to, so unfolding must restore the height it had
    // before. It also shows that the program can fold a panel that was never made collapsible.
    auto* free = new Panel(0.1f, 0.1f, 0.5f, 0.5f, "Free");  // placed by the overlay square, as constructed
    const float height = free->height;
    free->setCollapsed(true);
    EXPECT_FLOAT_EQ(free->height, 3 * cellSize);
    free->setCollapsed(false);
    EXPECT_FLOAT_EQ(free->height, height);
    delete free;
}

TEST_F(PanelModesTest, AMovablePanelFollowsADragOfItsCaptionsRowByWholeCellsWithinTheWindow) {
    const ViewPoint corner = cornerOf(800, 600);
    for (InputRules rules : bothRules) {
        setInputRules(rules);
        Panel* panel = panelOfButtons(2, 10, 10, 20, 12);
        panel->movable = true;
        const float c = cellSize, left = panel->left, top = panel->top;
        // The drags follow one another, and the expected places are absolute. The first shows
        // rounding, 3.2 and 2.1 cells becoming 3 and 2; the other two overshoot and are held at
        // opposite corners, where the panel's own 20 by 12 cells count.
        struct Drag { float right, down; float left, top; } drags[] = {
            {3.2f, 2.1f, left + 3 * c, top - 2 * c},  // to the nearest cells
            {-500, -500, -corner.x, corner.y},        // kept inside the window's top-left corner
            {500, 500, corner.x - 20 * c, -corner.y + 12 * c},
        };
        for (const Drag& d : drags) {
            const ViewPoint from = cellOf(*panel, 5, 1);
            drag(from, {from.x + d.right * c, from.y - d.down * c});
            EXPECT_FLOAT_EQ(panel->left, d.left) << nameOf(rules);
            EXPECT_FLOAT_EQ(panel->top, d.top) << nameOf(rules);
            EXPECT_FLOAT_EQ(buttons[0]->left, panel->innerArea().left) << nameOf(rules) << ": its rows follow";
        }
        EXPECT_TRUE(log.empty());
        // Pulls the panel 7 cells left and 5 up, away from the edges, so that keeping its distance
        // in cells after a resize is not confused with being held at a border.
        drag(cellOf(*panel, 5, 1), cellOf(*panel, 5 - 7, 1 - 5));
        const float fromLeft = (panel->left + corner.x) / c, fromTop = (corner.y - panel->top) / c;
        // The wider window moves the left edge from -4/3 to -5/3, so the panel's view coordinates
        // must change for its distance in cells to stay the same.
        resizeView(1000, 600);
        const ViewPoint wider = cornerOf(1000, 600);
        EXPECT_NEAR((panel->left + wider.x) / cellSize, fromLeft, 1e-3) << nameOf(rules) << ": its cells from the top-left corner";
        EXPECT_NEAR((wider.y - panel->top) / cellSize, fromTop, 1e-3) << nameOf(rules);
        resizeView(800, 600);
        delete panel;
        buttons.clear();
    }
    auto* status = new Panel(0, 0, 0, 0, "Status");
    anchorTo(status, Anchor::bottomRight, 1, 1, 20, 8);
    status->movable = true;
    // Four cells left and three up turn the distances of 1 and 1 into 5 and 4. A moved panel must
    // go on measuring from the corner it was anchored to, or the resize would show a different gap
    // on the right.
    drag(cellOf(*status, 5, 1), cellOf(*status, 5 - 4, 1 - 3));
    const float fromRight = (corner.x - status->right()) / cellSize, fromBottom = (status->bottom() + corner.y) / cellSize;
    EXPECT_NEAR(fromRight, 5, 1e-3);
    EXPECT_NEAR(fromBottom, 4, 1e-3);
    resizeView(1000, 600);
    EXPECT_NEAR((cornerOf(1000, 600).x - status->right()) / cellSize, fromRight, 1e-3) << "its cells from the bottom-right corner";
    EXPECT_NEAR((status->bottom() + cornerOf(1000, 600).y) / cellSize, fromBottom, 1e-3);
    delete status;
}

TEST_F(PanelModesTest, APressRaisesAMovablePanelAboveTheOtherPanelsAndAMovableFoldingPanelFoldsOnAClick) {
    for (InputRules rules : bothRules) {
        setInputRules(rules);
        Panel* back = panelOfButtons(1, 2, 2, 20, 10);
        Panel* front = panelOfButtons(1, 6, 4, 20, 10);
        back->movable = true;
        back->setCollapsible(true);
        // The button is at column 4.5 of the window, and front starts at column 6. Pressing a
        // child is enough to raise the whole panel.
        press(cellOf(*buttons[0], 1, 1));  // back's button, where front does not cover it
        EXPECT_EQ(drawingOrder().back(), buttons[0]) << nameOf(rules) << ": back's tree drawn last";
        EXPECT_EQ(under(cellOf(*front, 3, 0)), back) << nameOf(rules) << ": and hit first where they overlap";
        // Column 24.5 lies past back's right edge at 22, so front gets the press although it is
        // now underneath.
        press(cellOf(*front, 18, 5));
        EXPECT_EQ(drawingOrder().back(), buttons[0]) << nameOf(rules) << ": a panel that does not move does not rise";
        EXPECT_FALSE(back->collapsed);
        press(cellOf(*back, 3, 1));
        EXPECT_TRUE(back->collapsed) << nameOf(rules) << ": a click on its caption's row folds it";
        // Had the release after a drag counted as a click, the panel would have opened again,
        // since it was folded when the drag began.
        drag(cellOf(*back, 3, 1), cellOf(*back, 3, 3));
        EXPECT_TRUE(back->collapsed) << nameOf(rules) << ": a drag only moves it";
        EXPECT_FLOAT_EQ(back->height, 3 * cellSize) << nameOf(rules) << ": moved, it stays folded";
        press(cellOf(*back, 3, 1));
        EXPECT_FLOAT_EQ(back->height, 10 * cellSize) << nameOf(rules) << ": and unfolds to its height";
        delete back;
        delete front;
        buttons.clear();
    }
}

TEST_F(PanelModesTest, AResizablePanelFollowsADragOfItsCornerCellDownToItsCaptionAndOneRow) {
    const ViewPoint corner = cornerOf(800, 600);
    for (InputRules rules : bothRules) {
        setInputRules(rules);
        Panel* panel = panelOfButtons(3, 10, 10, 20, 12);
        panel->resizable = true;
        const float c = cellSize, left = panel->left, top = panel->top;
        // Sizes are absolute again. The smallest width is the 7 letters of "Options" and 2
        // margins; the smallest height is 3 cells above the rows, 1 row and 1 margin. The last
        // drag ends at the window's right and bottom edges.
        struct Drag { float right, down; float width, height; } drags[] = {
            {4, 3, 24 * c, 15 * c},
            {-500, -500, 9 * c, 5 * c},  // "Options" and its margins wide, its caption and one row high
            {500, 500, corner.x - left, top + corner.y},
        };
        for (const Drag& d : drags) {
            // The corner cell is worked out anew for each drag, because the one before has moved
            // it.
            const ViewPoint from = cellOf(*panel, panel->width / c - 1, panel->height / c - 1);
            drag(from, {from.x + d.right * c, from.y - d.down * c});
            EXPECT_FLOAT_EQ(panel->width, d.width) << nameOf(rules);
            EXPECT_FLOAT_EQ(panel->height, d.height) << nameOf(rules);
            EXPECT_FLOAT_EQ(panel->left, left) << nameOf(rules) << ": its top-left corner stays";
            EXPECT_FLOAT_EQ(buttons[2]->width, panel->innerArea().width) << nameOf(rules) << ": its rows follow";
        }
        EXPECT_TRUE(log.empty());
        delete panel;
        buttons.clear();
    }
}

TEST_F(PanelModesTest, APanelDeletedOrHiddenFromACallbackWhileItHoldsThePointerIsLeftAlone) {
    for (InputRules rules : bothRules) {
        setInputRules(rules);
        for (bool hide : {false, true}) {
            auto* panel = new Panel(0, 0, 0, 0, "Gone");
            anchorTo(panel, Anchor::topLeft, 2, 2, 30, 20);
            panel->movable = true;
            // A button over the caption's row, whose press the panel under it also hears under the classic rules.
            auto* gone = new Button(0, 0, 0, 0, "X", [&panel, hide] {
                if (hide) setShown(panel, false);
                else delete panel;
            });
            panel->add(gone);
            // As a child the button would lie in the inner area, below the caption, so it is
            // anchored again to cover the row that starts a move.
            anchorTo(gone, Anchor::topLeft, 3, 2, 4, 3);
            // Read before the press, since the button may be gone after it.
            const ViewPoint at = cellOf(*gone, 1, 1);
            send(InputEvent::Kind::button, at);
            // The move and the release arrive when the panel that was to follow them is deleted or
            // hidden; routing them must not reach through a stale pointer.
            send(InputEvent::Kind::drag, {at.x + 0.3f, at.y - 0.3f});
            send(InputEvent::Kind::button, at, GLUT_UP);
            // Hiding keeps the panel and its button registered, which makes 2; deleting takes both
            // away.
            EXPECT_EQ(controlCount(), hide ? 2u : 0u) << nameOf(rules);
            if (!hide) continue;
            EXPECT_FALSE(isShown(panel)) << nameOf(rules);
            delete panel;
        }
    }
}

}  // namespace
