// The list box: scrolling, choosing by a press or Enter, and the caption, arrows, black area and blinking rows.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include <zvk/frame/frame.h>
#include <zvk/overlay/echo.h>
#include <zvk/widgets/list_box.h>
#include <zvk/widgets/registry.h>

#include "gl_window.h"
#include "toolkit_test.h"
#include "frame/callbacks.h"

namespace {

// A copy to compare with: EXPECT_EQ takes its values by reference, and a Windows DLL exports no constexpr member.
constexpr unsigned none = ListBox::noSelection;

// Lives outside the fixture because the callback is a plain function with no access to the test
// object. It therefore outlasts each test, and SetUp has to empty it.
std::vector<std::string> chosen;  // items handed to the selection callback
void choose(const std::string& item) { chosen.push_back(item); }

const CellRows glyphD = glyphRows('d');
// The first letters of the three items, so reading one cell tells which item a row shows. M begins
// the caption.
const CellRows glyphF = glyphRows('f');
const CellRows glyphM = glyphRows('M');
const CellRows glyphS = glyphRows('s');
const CellRows glyphT = glyphRows('T');

// Every test starts from a box of three items in an 800x600 window. Most call the box's handlers
// directly with view coordinates, so no event routing stands between a press and its effect.
class ListBoxTest : public ToolkitTest {
public:  // the table of scrolling actions reaches in
    void SetUp() override {
        reshapeFrame(800, 600);
        chosen.clear();
        for (const char* item : {"first", "second", "The 3"}) box.addItem(item);
    }

    // Points in the middle of the layout's regions.
    float c() const { return cellSize; }
    // R and B are worked out from the box at each call, so they follow a test that changes its
    // width or height. View y grows upwards, so the bottom is top minus height.
    float R() const { return box.left + box.width; }
    float B() const { return box.top - box.height; }
    // Both helpers aim at the middle of an arrow cell: half a cell in from the right edge, in the
    // fourth cell row from the top for the up arrow and in the bottom row for the down arrow.
    void pressUpArrow(int button = 0) { box.onMouse(button, 0, R() - c() / 2, box.top - 3.5f * c()); }
    void pressDownArrow(int button = 0) { box.onMouse(button, 0, R() - c() / 2, B() + c() / 2); }
    // Rows start three cells below the top, and the half cell aims at a row's middle: row 0 is
    // pressed at top - 3.5 cells, row 2 at top - 5.5.
    float rowY(int k) const { return box.top - 3 * c() - (static_cast<float>(k) + 0.5f) * c(); }
    // Lower-left corner of the first cell of row k.
    float rowBottom(int k) const { return box.top - 3 * c() - static_cast<float>(k + 1) * c(); }

    // Left -0.5, top 0.5, width 1, height 1: every edge is exact in floats.
    ListBox box{0.25f, 0.25f, 0.5f, 0.5f, "My list box", choose};
};

TEST_F(ListBoxTest, AnEmptyListIgnoresPressesAndKeys) {
    // Has the same rectangle as the fixture's box, so that box's coordinates hit this one's arrows
    // and rows too.
    ListBox empty(0.25f, 0.25f, 0.5f, 0.5f, "Empty", choose);
    for (float y : {box.top - 3.5f * c(), B() + c() / 2}) empty.onMouse(0, 0, R() - c() / 2, y);
    empty.onMouse(0, 0, box.left + 2 * c(), rowY(0));
    for (int key : {101, 103, 104, 105}) empty.onSpecialKey(key, 0, 0);
    empty.onKey('\r', 0, 0);
    EXPECT_EQ(empty.firstVisible, 0u);
    // Under the rules in force here selected starts at 0 even with no items, so 0 alone does not
    // prove that an item exists.
    EXPECT_EQ(empty.selected, 0u);
    EXPECT_TRUE(chosen.empty());
}

TEST_F(ListBoxTest, ScrollsOneItemAtATimeWithinTheListAndEnterChoosesTheFirstRow) {
    using Action = void (*)(ListBoxTest&);
    // The lambdas capture nothing, so they convert to plain function pointers and take the test as
    // an argument. One loop can then hold all three ways of scrolling to the same results.
    struct Case { const char* name; Action down, up; } cases[] = {
        {"arrow cells", [](ListBoxTest& t) { t.pressDownArrow(); }, [](ListBoxTest& t) { t.pressUpArrow(); }},
        {"arrow keys", [](ListBoxTest& t) { t.box.onSpecialKey(103, 0, 0); }, [](ListBoxTest& t) { t.box.onSpecialKey(101, 0, 0); }},
        {"page keys", [](ListBoxTest& t) { t.box.onSpecialKey(105, 0, 0); }, [](ListBoxTest& t) { t.box.onSpecialKey(104, 0, 0); }},
    };
    for (const Case& k : cases) {
        // The case before leaves item 2 selected, which would spoil the check that scrolling
        // chooses nothing.
        box.firstVisible = box.selected = 0;
        chosen.clear();
        // Scrolling stops with the last item in the first row, not when the last item comes into
        // view: three items give a highest firstVisible of 2, and the third step stays there. A
        // page key also moves by one item.
        for (unsigned expected : {1u, 2u, 2u}) {
            k.down(*this);
            EXPECT_EQ(box.firstVisible, expected) << k.name;
        }
        EXPECT_EQ(box.selected, 0u) << k.name << ": scrolling chooses nothing";
        // Enter takes the item in the first row, not the one selected before: with firstVisible at
        // 2 that is "The 3".
        box.onKey('\r', 0, 0);
        EXPECT_EQ(box.selected, 2u) << k.name;
        EXPECT_EQ(chosen, std::vector<std::string>{"The 3"}) << k.name;
        for (unsigned expected : {1u, 0u, 0u}) {
            k.up(*this);
            EXPECT_EQ(box.firstVisible, expected) << k.name;
        }
    }
}

TEST_F(ListBoxTest, APressOnARowChoosesTheItemShownThere) {
    const float L = box.left, T = box.top;
    // Hides the file's unsigned none: in this table -1 means that the press chooses nothing.
    const int none = -1;
    // The item is firstVisible plus the row: first row 1 and a press on row 1 give item 2, while a
    // press on row 2 gives 3, past the end. The presses at L + c and R() - c show that both side
    // edges belong to the rows.
    struct Case { unsigned firstVisible; float x, y; int choice; } cases[] = {
        {0, L + 2 * c(), rowY(0), 0},  {0, L + c(), rowY(2), 2},  {1, R() - c(), rowY(1), 2},
        {2, L + 2 * c(), rowY(0), 2},
        {1, L + 2 * c(), rowY(2), none},        // below the last item
        {0, L + 2 * c(), T - 3 * c(), none},    // the list area's top edge is not in it
        {0, L + c() / 2, rowY(0), none},        // the left margin
        {0, L + 2 * c(), B() + c() / 2, none},  // the bottom margin
    };
    for (const Case& k : cases) {
        box.firstVisible = k.firstVisible;
        // A marker: the cases that choose pick item 0 or 2, so a 1 left standing means the press
        // changed nothing.
        box.selected = 1;
        chosen.clear();
        box.onMouse(0, 0, k.x, k.y);
        const unsigned selected = k.choice == none ? 1u : static_cast<unsigned>(k.choice);
        EXPECT_EQ(box.selected, selected) << k.firstVisible << " at " << k.x << "," << k.y;
        EXPECT_EQ(chosen, k.choice == none ? std::vector<std::string>{} : std::vector{box.items[selected]})
            << k.firstVisible << " at " << k.x << "," << k.y;
    }
}

TEST_F(ListBoxTest, ReleasesAndOtherKeysChangeNothingAndAnyButtonActs) {
    // State 1 is a release. The two land on a row and on the down arrow, where a press would
    // choose or scroll.
    box.onMouse(0, 1, box.left + 2 * c(), rowY(1));
    box.onMouse(0, 1, R() - c() / 2, B() + c() / 2);
    // GLUT's codes for Left, Right, Home and End, the neighbours of the four keys that scroll.
    for (int key : {100, 102, 106, 107}) box.onSpecialKey(key, 0, 0);
    for (unsigned char key : {' ', '\n', 'a'}) box.onKey(key, 0, 0);
    EXPECT_EQ(box.firstVisible, 0u);
    EXPECT_TRUE(chosen.empty());
    pressDownArrow(2);
    EXPECT_EQ(box.firstVisible, 1u);
    // The list has scrolled by one, so row 0 now shows "second".
    box.onMouse(1, 0, box.left + 2 * c(), rowY(0));
    EXPECT_EQ(chosen, std::vector<std::string>{"second"});
}

TEST_F(ListBoxTest, WithoutACallbackNothingIsChosenButScrollingWorks) {
    box.selectionCallback = nullptr;
    // With a callback this press would set selected to 1, so the 0 below shows that a missing
    // callback blocks the selection as well as the report.
    box.onMouse(0, 0, box.left + 2 * c(), rowY(1));
    box.onKey('\r', 0, 0);
    pressDownArrow();
    EXPECT_EQ(box.selected, 0u);
    EXPECT_EQ(box.firstVisible, 1u);
}

TEST_F(ListBoxTest, DrawsCaptionArrowsAndBlackListArea) {
    const float L = box.left, T = box.top;
    const Image image = displayAndCapture();
    EXPECT_EQ(image.cell(L + c(), T - 2 * c()), glyphM);
    EXPECT_EQ(image.cell(R() - c(), T - 4 * c()), upArrowRows);
    EXPECT_EQ(image.cell(R() - c(), B()), downArrowRows);
    // Two opposite corners of the list area, the upper right and the lower left, both clear of the
    // items' letters.
    EXPECT_EQ(image.cell(R() - 2 * c(), rowBottom(0)), blackCell);
    EXPECT_EQ(image.cell(L + c(), B() + c()), blackCell);
    // Cells bordering the list area: the left margin, the bottom margin, the row above it, and the
    // right margin just above each arrow.
    for (auto [x, y] : {std::pair{L, B() + c()}, std::pair{L + c(), B()}, std::pair{L + c(), T - 3 * c()},
                        std::pair{R() - c(), T - 3 * c()}, std::pair{R() - c(), B() + c()}})
        EXPECT_EQ(image.cell(x, y), translucentCell) << "outside the list area at " << x << "," << y;
}

TEST_F(ListBoxTest, DrawingChangesNothingAndTheBlinkMovesInTheUpdate) {
    echoEnabled = false;
    // Calls draw and update apart, which a whole frame would not allow, to show that only the
    // update moves the phase.
    box.draw();
    EXPECT_EQ(box.blinkPhase, 0);
    box.update();
    EXPECT_EQ(box.blinkPhase, 1);
}

TEST_F(ListBoxTest, RemovingItemsKeepsTheRowsOnTheirItemsAndTheSelectionOnItsItemOrClearsIt) {
    // Five items, the first row on item 2 and item 3 chosen; then one removal.
    struct Case { std::size_t removed; unsigned firstVisible, selected; } cases[] = {
        {0, 1, 2},     // above both: each moves up with its item
        {2, 2, 2},     // the first row's item: the row shows the next one
        {3, 2, none},  // the chosen item: nothing is chosen
        {4, 2, 3},     // below both
        {9, 2, 3},     // past the items: nothing changes
    };
    for (const Case& k : cases) {
        box.setItems({"i0", "i1", "i2", "i3", "i4"});
        // Set afresh for each case, since the removal before has moved or cleared them.
        box.firstVisible = 2;
        box.selected = 3;
        box.removeItem(k.removed);
        EXPECT_EQ(box.firstVisible, k.firstVisible) << "removing " << k.removed;
        EXPECT_EQ(box.selected, k.selected) << "removing " << k.removed;
    }
    box.setItems({"a", "b"});
    box.firstVisible = 1;
    // Unlike the table's second case, no item follows the removed one, so the first row must step
    // back from 1 to 0.
    box.removeItem(1);
    EXPECT_EQ(box.firstVisible, 0u) << "the first row stays on an item";
    // Removing the only item must leave firstVisible at 0: it is unsigned, and one less would wrap
    // to a huge index.
    box.removeItem(0);
    EXPECT_EQ(box.firstVisible, 0u);
    box.setItems({"first", "second"});
    // Gives the box a real selection, so that clearItems has something to clear.
    box.onKey('\r', 0, 0);
    EXPECT_EQ(box.selected, 0u);
    box.clearItems();
    EXPECT_EQ(box.selected, none);
    EXPECT_TRUE(box.items.empty());
    const Image image = displayAndCapture();
    EXPECT_EQ(image.cell(box.left + c(), rowBottom(0)), blackCell) << "an empty list draws no row";
}

TEST_F(ListBoxTest, UnderTheModernRulesANewListBoxHasNoSelectionSoNothingBlinks) {
    // Must come before the construction: the fixture's box, built earlier, starts with item 0
    // selected, and this one must start with none.
    setInputRules(InputRules::modern);
    ListBox fresh(0.25f, 0.25f, 0.5f, 0.5f, "Fresh", choose);
    fresh.addItem("first");
    // Both boxes cover the same rectangle, so the older one is hidden to leave the pixels to the
    // new one.
    setShown(&box, false);
    EXPECT_EQ(fresh.selected, none);
    // Two frames, because a blinking row would be missing from one of any two in succession.
    for (int pass = 0; pass < 2; ++pass)
        EXPECT_EQ(displayAndCapture().cell(fresh.left + c(), rowBottom(0)), glyphF) << "pass " << pass;
}

TEST_F(ListBoxTest, TheChosenItemShowsOnEveryOtherDraw) {
    const float L = box.left;
    // The phase is read after each frame: the first takes it from 0 to 1 and shows the item, the
    // second returns it to 0 and leaves the row black. The other rows show in every frame.
    for (int phase : {1, 0, 1}) {
        const Image image = displayAndCapture();
        EXPECT_EQ(box.blinkPhase, phase);
        EXPECT_EQ(image.cell(L + c(), rowBottom(0)), phase ? glyphF : blackCell);
        EXPECT_EQ(image.cell(L + c(), rowBottom(1)), glyphS);
        EXPECT_EQ(image.cell(L + c(), rowBottom(2)), glyphT);
    }
    box.firstVisible = 2;
    box.onKey('\r', 0, 0);
    // The phase goes on from the 1 left by the loop above, so choosing another item does not
    // restart the blink.
    for (int phase : {0, 1}) {
        const Image image = displayAndCapture();
        EXPECT_EQ(image.cell(L + c(), rowBottom(0)), phase ? glyphT : blackCell);
        EXPECT_EQ(image.cell(L + c(), rowBottom(1)), blackCell) << "nothing below the last item";
    }
}

TEST_F(ListBoxTest, OnlyTheRowsThatFitTheListAreaAreDrawnOrChosen) {
    const float L = box.left;
    // Three cells above the rows and one margin below them leave 6 - 3 - 1 = 2 rows.
    box.height = 6 * c();  // a list area of exactly two rows
    const Image image = displayAndCapture();
    EXPECT_EQ(image.cell(L + c(), rowBottom(0)), glyphF);
    EXPECT_EQ(image.cell(L + c(), rowBottom(1)), glyphS);
    for (int k : {2, 3, 4}) EXPECT_NE(image.cell(L + c(), rowBottom(k)), glyphT) << "the third item nowhere below, row " << k;
    // Row 2 would be pressed at top - 5.5 cells, but the list area ends at top - 5, so the press
    // falls in the bottom margin.
    box.onMouse(0, 0, L + 2 * c(), rowY(2));
    EXPECT_TRUE(chosen.empty()) << "a row that is not drawn cannot be chosen";
    box.firstVisible = 1;
    const Image scrolled = displayAndCapture();
    EXPECT_EQ(scrolled.cell(L + c(), rowBottom(1)), glyphT) << "scrolling brings the hidden item into the last row";
}

TEST_F(ListBoxTest, ALongItemStaysOnItsOwnRowCutAtTheRowsWidth) {
    const float L = box.left;
    // The two margins leave 5.5 cells, which hold 5 whole characters. At exactly 7 cells a
    // rounding error could drop the count to 4.
    box.width = 7.5f * c();  // rows of 5 characters, clear of rounding
    box.items = {"first second", "The 3", "abcdefgh"};
    const Image image = displayAndCapture();
    EXPECT_EQ(image.cell(L + c(), rowBottom(0)), glyphF);
    EXPECT_EQ(image.cell(L + c(), rowBottom(1)), glyphT) << "the long item does not wrap onto the next row";
    EXPECT_EQ(image.cell(L + c(), rowBottom(2)), glyphRows('a'));
    EXPECT_EQ(image.cell(L + 5 * c(), rowBottom(2)), glyphRows('e'));
    EXPECT_EQ(image.cell(L + 6 * c(), rowBottom(2)), translucentCell) << "cut at the row's width, in the right margin";
    EXPECT_EQ(image.cell(L + c(), rowBottom(3)), blackCell);
}

TEST_F(ListBoxTest, AWheelNotchScrollsOneItemAndNeverChooses) {
    for (unsigned expected : {1u, 2u, 2u}) {
        // A positive notch moves down the list and a negative one up, with the same stops at both
        // ends as the arrows and keys.
        box.onWheel(1);
        EXPECT_EQ(box.firstVisible, expected);
    }
    for (unsigned expected : {1u, 0u, 0u}) {
        box.onWheel(-1);
        EXPECT_EQ(box.firstVisible, expected);
    }
    EXPECT_TRUE(chosen.empty());
    EXPECT_EQ(box.selected, 0u);
}

// The current colour is OpenGL state shared by everything drawn, so a colour left behind could
// tint whatever is drawn next.
TEST_F(ListBoxTest, DrawLeavesTheColourAsItFoundInAnyWindow) {
    EXPECT_TRUE(drawKeepsColour(box, {600, 40}));  // the second leaves no room for a character
}

}  // namespace

// Under the modern rules the chosen item shows steadily, inverted like a text field's selection; and the focused
// list, like every focused control, is outlined in the highlight colour.
TEST_F(ListBoxTest, UnderTheModernRulesTheChoiceShowsSteadilyInvertedAndTheFocusAsAnOutline) {
    setInputRules(InputRules::modern);
    box.selected = 0;
    // The pixel row of the top edge's line, inside the box.
    const auto outlineTop = [this](const Image& image) { return image.at(image.column(box.left + box.width / 2), image.row(box.top) - 1); };
    CellRows inverted = glyphF;
    // A row holds eight pixels in the low bits of an int. The complement also sets the higher
    // bits, so the mask drops them: 0x3C becomes 0xC3.
    for (int& row : inverted) row = ~row & 0xFF;
    setFocus(&box);
    // Two frames, so that a row still blinking would fail in one of them.
    for (int frame = 0; frame < 2; ++frame) {
        const Image image = displayAndCapture();
        EXPECT_EQ(image.cell(box.left + c(), rowBottom(0)), inverted) << "frame " << frame;
        EXPECT_EQ(image.cell(box.left + c(), rowBottom(1)), glyphS) << "frame " << frame;
        EXPECT_EQ(outlineTop(image), (Rgb{255, 255, 0})) << "the outline's top edge";
    }
    // The same pixel must lose its yellow once the focus goes, which ties the outline to the focus
    // and not to the selection, still in place.
    setFocus(nullptr);
    EXPECT_FALSE(outlineTop(displayAndCapture()) == (Rgb{255, 255, 0})) << "no focus, no outline";
}
