// The text view: scrolling by wrapped lines, the clamp to what the text honours, and its drawing.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <array>
#include <cstddef>
#include <utility>
#include <vector>

#include <zvk/frame/frame.h>
#include <zvk/widgets/registry.h>
#include <zvk/widgets/text_view.h>

#include "gl_window.h"
#include "toolkit_test.h"
#include "frame/callbacks.h"

namespace {

// The first character of the top line tells how far the view has scrolled: with "My list box", M
// is "My", l is "list" or a cut "lis", t is the rest of that cut word and b is "box".
const CellRows glyphA = glyphRows('a');
const CellRows glyphB = glyphRows('b');
const CellRows glyphC = glyphRows('c');
const CellRows glyphD = glyphRows('d');
const CellRows glyphL = glyphRows('l');
const CellRows glyphM = glyphRows('M');
const CellRows glyphT = glyphRows('t');

// GoogleTest builds a new fixture for each test, so changes to the view do not leak between tests.
// Loops inside one test share the view and have to set scrollLines, and where needed the width or
// caption, again themselves.
class TextViewTest : public ToolkitTest {
protected:
    void SetUp() override { reshapeFrame(800, 600); }

    // The edges are worked out at the call, from the current cell size and the view's current
    // fields, so they stay right after a test changes the width or height.
    float c() const { return cellSize; }
    float R() const { return view.left + view.width; }
    float B() const { return view.top - view.height; }
    // Room for n characters a line, half a cell to spare so that rounding cannot take one away.
    void setLineLength(int n) { view.width = (static_cast<float>(n) + 2.5f) * c(); }
    // Aims at the middle of the bottom right cell, half a cell from its edges, so float rounding
    // cannot move the press out of it. The two zeros are GLUT's left button and "button down".
    void pressDownArrow() { view.onMouse(0, 0, R() - c() / 2, B() + c() / 2); }
    // The cell of text line 0 holding character p, after a display pass.
    CellRows firstLineCell(const Image& image, int p) const {
        return image.cell(view.left + static_cast<float>(p + 1) * c(), view.top - 2 * c());
    }

    // Left -0.5, top 0.5, width 1, height 1: every edge is exact in floats.
    TextView view{0.25f, 0.25f, 0.5f, 0.5f, "My list box"};
};

// A line can be skipped while the text left from its start is at least one full line long. That is
// counted in characters, not in lines that fit the height, so the view scrolls even when the whole
// text is in sight.
TEST_F(TextViewTest, DownPressesSkipWrappedLinesWhileAFullLineRemains) {
    // After each press: the first cell of line 0 and scrollLines.
    struct Step { CellRows first; int lines; };
    // At 5 a line, "box" has 3 characters left, fewer than 5, so the third press changes nothing.
    // At 3 a line the same "box" is exactly a full line, so a fourth press skips it too and leaves
    // an empty area at count 4; the fifth finds nothing more to skip.
    struct Case { int perLine; std::vector<Step> steps; } cases[] = {
        {5, {{glyphM, 0}, {glyphL, 1}, {glyphB, 2}, {glyphB, 2}}},                         // "My", "list", "box"
        {3, {{glyphM, 0}, {glyphL, 1}, {glyphT, 2}, {glyphB, 3}, {blackCell, 4}, {blackCell, 4}}},  // "My", "lis", "t", "box"
    };
    for (const Case& k : cases) {
        view.scrollLines = 0;
        setLineLength(k.perLine);
        // Step 0 is the state before any press, so the loop displays first and presses from step 1
        // on.
        for (std::size_t presses = 0; presses < k.steps.size(); ++presses) {
            if (presses > 0) pressDownArrow();
            const Image image = displayAndCapture();
            EXPECT_EQ(firstLineCell(image, 0), k.steps[presses].first) << k.perLine << " a line, " << presses << " presses";
            EXPECT_EQ(view.scrollLines, k.steps[presses].lines) << k.perLine << " a line, " << presses << " presses";
        }
    }
}

TEST_F(TextViewTest, ACountTooHighIsLoweredByTheNextPassWhileTheTextStaysAtTheEnd) {
    setLineLength(5);
    view.scrollLines = 5;
    view.draw();
    EXPECT_EQ(view.scrollLines, 5) << "drawing changes nothing";
    for (int pass = 0; pass < 2; ++pass) {
        const Image image = displayAndCapture();
        EXPECT_EQ(view.scrollLines, 2);
        EXPECT_EQ(firstLineCell(image, 0), glyphB) << pass;
    }
    // The key takes one off the raw count, 4 to 3, and the display pass then lowers it to the
    // limit of 2. Clamping before the subtraction would end at 1 and show "list" instead of "box".
    view.scrollLines = 4;
    view.onSpecialKey(101, 0, 0);
    EXPECT_EQ(firstLineCell(displayAndCapture(), 0), glyphB) << "the up arrow lowers the count, the text stays";
    EXPECT_EQ(view.scrollLines, 2);
}

TEST_F(TextViewTest, AnEmptyCaptionShowsAnEmptyAreaAndScrollsNowhere) {
    view.caption.clear();
    // The count is checked before any display pass as well, so the key itself has to respect the
    // limit and cannot rely on the next pass to correct it.
    view.onSpecialKey(103, 0, 0);
    EXPECT_EQ(view.scrollLines, 0);
    const Image image = displayAndCapture();
    EXPECT_EQ(view.scrollLines, 0);
    EXPECT_EQ(firstLineCell(image, 0), blackCell);
}

TEST_F(TextViewTest, ALineFeedTakesACellAndBreaksNoLine) {
    view.caption = "ab\ncd ef";
    setLineLength(4);  // "ab\nc" cut hard, then "d ef"
    Image image = displayAndCapture();
    EXPECT_EQ(firstLineCell(image, 0), glyphA);
    EXPECT_EQ(firstLineCell(image, 2), blackCell);
    EXPECT_EQ(firstLineCell(image, 3), glyphC);
    // The second line, "d ef", still has 4 characters for a line length of 4, so one step down is
    // allowed.
    view.onSpecialKey(103, 0, 0);
    image = displayAndCapture();
    EXPECT_EQ(firstLineCell(image, 0), glyphD);
    EXPECT_EQ(view.scrollLines, 1);
}

TEST_F(TextViewTest, PressesActOnlyOnTheArrowCellsAndAnyButtonGoingDown) {
    setLineLength(5);  // three lines: two can be skipped
    const float L = view.left, T = view.top;
    // Each arrow cell is pressed exactly on two opposite corners, so its edges count as inside.
    // Buttons 1 and 2 work like button 0, while state 1, a release, does nothing even in the
    // middle of an arrow.
    struct Case { int button, state; float x, y; int change; } cases[] = {
        {0, 0, R() - c(), T - c(), -1}, {1, 0, R(), T, -1},      // the up-arrow cell's corners
        {0, 0, R() - c(), B(), 1},      {2, 0, R(), B() + c(), 1},  // the down-arrow cell's corners
        {0, 1, R() - c() / 2, T - c() / 2, 0}, {0, 1, R() - c() / 2, B() + c() / 2, 0},  // releases
        {0, 0, L + 2 * c(), T - 2 * c(), 0},    // the text
        {0, 0, R() - c() / 2, T - 2 * c(), 0},  // the margin between the arrows
    };
    for (const Case& k : cases) {
        // Starting from 1, between the limits 0 and 2, leaves room for a step either way, so an
        // unchanged count means the press was ignored and not clamped.
        view.scrollLines = 1;
        view.onMouse(k.button, k.state, k.x, k.y);
        EXPECT_EQ(view.scrollLines, 1 + k.change) << k.button << "," << k.state << " at " << k.x << "," << k.y;
    }
    view.scrollLines = 0;
    view.onMouse(0, 0, R() - c() / 2, T - c() / 2);
    EXPECT_EQ(view.scrollLines, 0) << "never below 0";
}

TEST_F(TextViewTest, CursorAndPageKeysScrollByOneLine) {
    setLineLength(5);  // three lines: two can be skipped
    // GLUT's codes: 101 and 104 are Up and Page Up, 103 and 105 are Down and Page Down. Left,
    // Right and Home (100, 102, 106) leave the count alone.
    struct Case { int key, change; } cases[] = {{101, -1}, {104, -1}, {103, 1}, {105, 1}, {100, 0}, {102, 0}, {106, 0}};
    for (const Case& k : cases) {
        view.scrollLines = 1;
        view.onSpecialKey(k.key, 0, 0);
        EXPECT_EQ(view.scrollLines, 1 + k.change) << k.key;
    }
    view.onKey('\r', 0, 0);
    view.onKey(' ', 0, 0);
    EXPECT_EQ(view.scrollLines, 1) << "character keys do nothing";
    view.scrollLines = 0;
    view.onSpecialKey(101, 0, 0);
    view.onSpecialKey(104, 0, 0);
    EXPECT_EQ(view.scrollLines, 0) << "never below 0";
}

TEST_F(TextViewTest, AWheelNotchScrollsOneLineLikeTheArrowCells) {
    setLineLength(5);  // three lines: two can be skipped
    for (int expected : {1, 2}) {
        // A positive notch moves towards the end of the text, a negative one towards its start.
        view.onWheel(1);
        EXPECT_EQ(view.scrollLines, expected);
    }
    for (int expected : {1, 0, 0}) {
        view.onWheel(-1);
        EXPECT_EQ(view.scrollLines, expected) << "never below 0";
    }
}

TEST_F(TextViewTest, TextAppendedPieceByPieceWrapsAsTheWholeTextDoes) {
    const std::string text = "The convoy left at dawn; sector seven reports contact. All ships hold position now.";
    for (int perLine : {5, 9, 13}) {
        setLineLength(perLine);
        // Pieces split words, so a line already wrapped can change later. At 9 a line in pieces of
        // 4, "The conv" fits on one line, but the next piece makes it "The convoy l", which breaks
        // after "The" and moves "conv" down.
        for (std::size_t piece : {1u, 4u, 7u, 20u}) {
            view.caption.clear();
            view.scrollLines = 0;
            view.update();
            for (std::size_t at = 0; at < text.size(); at += piece) view.append(text.substr(at, piece));
            view.scrollToEnd();
            const int appendedEnd = view.scrollLines;
            const Image appended = displayAndCapture();
            TextView whole(0.25f, 0.25f, 0.5f, 0.5f, text);
            // The width has to be copied before scrollToEnd(), because where the lines break, and
            // so where the end is, depends on it.
            whole.width = view.width;
            whole.scrollToEnd();
            EXPECT_EQ(whole.scrollLines, appendedEnd) << perLine << " a line, pieces of " << piece;
            // Both views lie in the same place, so the first is hidden while the whole frame is
            // compared, then shown again for the next round.
            setShown(&view, false);
            EXPECT_EQ(displayAndCapture().rgb, appended.rgb) << perLine << " a line, pieces of " << piece;
            setShown(&view, true);
        }
    }
}

TEST_F(TextViewTest, FollowModeKeepsTheLastLineInViewUnlessThePlayerScrolledUp) {
    setLineLength(5);
    view.caption = "My";
    view.append(" list");
    EXPECT_EQ(view.scrollLines, 0) << "follow mode is off for a new view";
    view.follow = true;
    view.scrollToEnd();
    view.append(" box and more");
    view.update();
    const int end = view.scrollLines;
    EXPECT_GT(end, 1) << "the view followed the end";
    // One step up leaves the end, which suspends following without clearing the follow flag;
    // returning to the end is enough to resume it.
    view.onSpecialKey(101, 0, 0);  // the player scrolls up
    view.append(" lines");
    view.update();
    EXPECT_EQ(view.scrollLines, end - 1) << "it stays where the player put it";
    view.scrollToEnd();
    view.append(" again");
    EXPECT_GT(view.scrollLines, end) << "at the end again, it follows again";
}

TEST_F(TextViewTest, DrawsArrowsInTheCornersAroundABlackTextArea) {
    const float L = view.left, T = view.top;
    const Image image = displayAndCapture();
    EXPECT_EQ(image.cell(R() - c(), T - c()), upArrowRows);
    EXPECT_EQ(image.cell(R() - c(), B()), downArrowRows);
    // The caption is too short to reach either of these two cells, the bottom left and top right
    // corners of the text area, so they show its plain black.
    EXPECT_EQ(image.cell(L + c(), B() + c()), blackCell);
    EXPECT_EQ(image.cell(R() - 2 * c(), T - 2 * c()), blackCell);
    for (auto [x, y] : {std::pair{L, B() + c()}, std::pair{L + c(), B()}, std::pair{L + c(), T - c()},
                        std::pair{R() - c(), T - 2 * c()}})
        EXPECT_EQ(image.cell(x, y), translucentCell) << "outside the text area at " << x << "," << y;
}

TEST_F(TextViewTest, WithoutRoomForACharacterNoTextIsShown) {
    view.caption = "My list box, long enough to live on the heap";  // where the sanitizer sees a read outside it
    // With no room, a wrapped line ends where it starts, so skipping three lines makes no headway
    // through the text. The count above 0 makes the view deal with that case.
    view.scrollLines = 3;
    for (float cells : {2.5f, 0.5f}) {  // 0 and -1 characters a line
        // The arrows are placed from the right edge: at half a cell wide, their cells begin half a
        // cell to the left of the view and are still drawn whole.
        view.width = cells * c();
        const Image image = displayAndCapture();
        EXPECT_NE(image.cell(view.left + c(), view.top - 2 * c()), glyphM) << cells;
        EXPECT_EQ(image.cell(R() - c(), view.top - c()), upArrowRows) << cells;
        EXPECT_EQ(image.cell(R() - c(), B()), downArrowRows) << cells;
    }
}

TEST_F(TextViewTest, DrawLeavesTheColourAsItFoundInAnyWindow) {
    view.scrollLines = 2;
    EXPECT_TRUE(drawKeepsColour(view, {600, 40, 10}));  // the last two leave no room for a character
}

}  // namespace

// Under the modern rules, a log of lines: the text area 4 rows high, 5 characters a line.
class LogTest : public TextViewTest {
protected:
    void SetUp() override {
        // The base set-up comes first because it reshapes the window, and the width and height
        // below are computed from the cell size that results.
        TextViewTest::SetUp();
        setInputRules(InputRules::modern);
        setLineLength(5);
        view.height = 6 * c();  // the text area four rows high inside the margin
        view.caption.clear();
        view.follow = true;
    }
    // The first cell of row r of the text area, after a display pass.
    CellRows rowCell(const Image& image, int r) const {
        // Row 0 lies under the one-cell top margin, so the lower edge of row r is r + 2 cells
        // below the top.
        return image.cell(view.left + c(), view.top - static_cast<float>(r + 2) * c());
    }
};

// Under these rules the end is reached when the last row stands at the bottom of the area, unlike
// the classic count, which can go on until one line is left. Six lines in four rows therefore
// start at "c". A limit of 0 keeps them all, and the caption joins lines with a line feed but has
// none at its end.
TEST_F(LogTest, LinesBreakFollowAndAreCut) {
    const struct Case {
        const char* what;
        std::vector<const char*> lines;  // appended
        int maxLines;
        std::vector<CellRows> rows;      // the first cell of each of the four rows
        const char* caption;             // what the log keeps
    } cases[] = {
        {"fewer lines than rows fill from the top", {"a", "b"}, 0, {glyphA, glyphB, blackCell, blackCell}, "a\nb"},
        {"the last line in the bottom row", {"a", "b", "c", "d", "l", "M"}, 0, {glyphC, glyphD, glyphL, glyphM},
         "a\nb\nc\nd\nl\nM"},
        {"a line longer than a row wraps", {"a", "b", "c", "tttttM"}, 0, {glyphB, glyphC, glyphT, glyphM},
         "a\nb\nc\ntttttM"},
        {"at most three lines kept", {"a", "b", "c", "d", "l"}, 3, {glyphC, glyphD, glyphL, blackCell}, "c\nd\nl"},
    };
    for (const Case& k : cases) {
        view.caption.clear();
        // An empty text at count 0 is already at its end, so following is in force again for the
        // next case, wherever the last one stopped.
        view.scrollLines = 0;
        view.setMaxLines(k.maxLines);
        for (const char* line : k.lines) view.appendLine(line);
        const Image image = displayAndCapture();
        for (int r = 0; r < 4; ++r) EXPECT_EQ(rowCell(image, r), k.rows[static_cast<std::size_t>(r)]) << k.what << ", row " << r;
        EXPECT_EQ(view.caption, k.caption) << k.what;
    }
}

TEST_F(LogTest, FollowingStopsWhenThePlayerScrollsUpAndGoesOnAtTheEnd) {
    for (const char* line : {"a", "b", "c", "d", "l"}) view.appendLine(line);
    view.update();
    EXPECT_EQ(view.scrollLines, 1) << "five lines in four rows";
    view.onWheel(-1);
    view.appendLine("M");
    view.update();
    EXPECT_EQ(view.scrollLines, 0) << "scrolled up, it stays";
    // There are six lines by now, so the end is at 6 - 4 = 2 and takes two notches from 0. The
    // seventh line then moves it to 3.
    view.onWheel(1);
    view.onWheel(1);
    view.appendLine("t");
    view.update();
    EXPECT_EQ(view.scrollLines, 3) << "back at the end, it follows again";
    setInputRules(InputRules::classic);
    // The three characters fit in one line of 5, so "b" lands in the third cell of row 0 and row 1
    // stays black; as a line break it would have put "b" in row 1.
    view.caption = "a\nb";
    view.scrollLines = 0;
    const Image image = displayAndCapture();
    EXPECT_EQ(rowCell(image, 0), glyphA) << "under the classic rules a line feed takes a cell";
    EXPECT_EQ(rowCell(image, 1), blackCell);
}
