// The radio group: exactly one option chosen, by a press on its row or by Up and Down, each change reported, and its
// caption, round marks and options a row each.
#include <gtest/gtest.h>

#include <GL/glut.h>

#include <vector>

#include <zvk/frame/frame.h>
#include <zvk/overlay/cell_path.h>
#include <zvk/widgets/radio_group.h>
#include <zvk/widgets/registry.h>

#include "gl_window.h"
#include "toolkit_test.h"
#include "frame/callbacks.h"

namespace {

const CellRows offRows = rowsOf("3C 42 81 81 81 81 42 3C");
const CellRows onRows = rowsOf("3C 42 99 BD BD 99 42 3C");

class RadioGroupTest : public ToolkitTest {
public:  // the table of steps reaches in
    float c() const { return cellSize; }
    // The middle of cell row r of the group, counted from its top edge: the caption's is 1, option i's 2 + i.
    ViewPoint onRow(int r, float x = 0) const { return {x, group.top - (static_cast<float>(r) + 0.5f) * c()}; }
    static void route(int state, ViewPoint p) {
        const WindowPixel px = viewToWindow(p.x, p.y, windowWidth, windowHeight);
        routeMouse(GLUT_LEFT_BUTTON, state, px.x, px.y);
    }

    std::vector<int> reported;
    // Left -0.5, top 0.5, width 1, height 0.5: room for the caption, three options and the margins.
    RadioGroup group{0.25f, 0.25f, 0.5f, 0.25f, "Mode", {"Easy", "Normal", "Hard"}, [this](int i) { reported.push_back(i); }};
};

bool tookPress = false;  // overlayTookEvent() at the last press, as the mouse hook saw it

TEST_F(RadioGroupTest, APressOnARowOrUpAndDownKeepExactlyOneChosenAndReportEachChangeUnderEitherRules) {
    EXPECT_THROW(RadioGroup(0, 0, 1, 1, "None", {}, nullptr), const char*) << "one option at least";
    mouseHook = [](int, int state, int, int) { if (state == GLUT_DOWN) tookPress = overlayTookEvent(); };
    struct Step { const char* what; void (*act)(RadioGroupTest&); int index; } steps[] = {
        {"a press on Hard's row, past its text", [](RadioGroupTest& t) { t.route(GLUT_DOWN, t.onRow(4, 0.45f)); }, 2},
        {"its release on Easy's row", [](RadioGroupTest& t) { t.route(GLUT_UP, t.onRow(2)); }, 2},
        {"a press on Hard again", [](RadioGroupTest& t) { t.route(GLUT_DOWN, t.onRow(4)); }, 2},
        {"a press on the caption", [](RadioGroupTest& t) { t.route(GLUT_DOWN, t.onRow(1)); }, 2},
        {"a press on the bottom margin", [](RadioGroupTest& t) { t.route(GLUT_DOWN, t.onRow(5)); }, 2},
        {"Down at the last", [](RadioGroupTest&) { routeSpecial(GLUT_KEY_DOWN, 0, 0); }, 2},
        {"Up", [](RadioGroupTest&) { routeSpecial(GLUT_KEY_UP, 0, 0); }, 1},
        {"Up", [](RadioGroupTest&) { routeSpecial(GLUT_KEY_UP, 0, 0); }, 0},
        {"Up at the first", [](RadioGroupTest&) { routeSpecial(GLUT_KEY_UP, 0, 0); }, 0},
        {"Down", [](RadioGroupTest&) { routeSpecial(GLUT_KEY_DOWN, 0, 0); }, 1},
        {"a press on Easy", [](RadioGroupTest& t) { t.route(GLUT_DOWN, t.onRow(2, -0.45f)); }, 0},
    };
    for (InputRules rules : {InputRules::classic, InputRules::modern}) {
        setInputRules(rules);
        group.setIndex(0);
        setFocus(&group);
        reported.clear();
        for (const Step& s : steps) {
            tookPress = false;
            s.act(*this);
            EXPECT_EQ(group.index, s.index) << (rules == InputRules::modern ? "modern: " : "classic: ") << s.what;
            route(GLUT_UP, onRow(1));  // the press's release, wherever it is held
        }
        EXPECT_TRUE(tookPress) << "the group took the last press";
        EXPECT_EQ(reported, (std::vector<int>{2, 1, 0, 1, 0})) << "the keys call back under either rules, as a choice's do";
    }
    group.setIndex(9);
    EXPECT_EQ(group.index, 2) << "kept within the options";
    group.setIndex(-2);
    EXPECT_EQ(group.index, 0);
    EXPECT_EQ(reported.size(), 5u) << "setIndex does not call back";
    EXPECT_FLOAT_EQ(group.naturalHeight(), 6) << "the caption's row, three options and the margins";
}

// A program may write the index itself: one past the options shows the last chosen and steps from it.
TEST_F(RadioGroupTest, TheCaptionThenEachOptionsMarkAndTextOnARowOfItsOwnOnEitherCellPath) {
    group.index = 5;
    const float x = group.left + c();
    for (CellPath path : {perCharacterCells, batchedCells}) {
        cellPath = path;
        const Image image = displayAndCapture();
        const char* p = path == batchedCells ? "batched" : "per character";
        EXPECT_EQ(image.cell(x, group.top - 2 * c()), glyphRows('M')) << p << ": the caption a cell in";
        for (int i = 0; i < 3; ++i) {
            const float row = group.top - static_cast<float>(3 + i) * c();
            EXPECT_EQ(image.cell(x, row), i == 2 ? onRows : offRows) << p << ": option " << i;
            EXPECT_EQ(image.cell(x + 2 * c(), row), glyphRows("ENH"[i])) << p << ": option " << i << "'s text";
        }
    }
    group.onSpecialKey(GLUT_KEY_UP, 0, 0);
    EXPECT_EQ(group.index, 1);
}

}  // namespace
