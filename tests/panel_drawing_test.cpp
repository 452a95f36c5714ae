// The scrolling and folding panels' pixels on both cell paths: the scroll bar's arrows, thumb and track, rows cut to
// every scrolling panel's inner area, and a folded panel's caption alone.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <string>

#include <zvk/frame/frame.h>
#include <zvk/overlay/cell_path.h>
#include <zvk/overlay/echo.h>
#include <zvk/widgets/anchor.h>
#include <zvk/widgets/label.h>
#include <zvk/widgets/panel.h>
#include <zvk/widgets/registry.h>

#include "gl_window.h"
#include "toolkit_test.h"
#include "frame/callbacks.h"

namespace {

const CellRows litCell = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};  // opaque in the text's green

struct Case {
    CellPath path;
    InputRules rules;
};
const Case cases[] = {{batchedCells, InputRules::classic}, {perCharacterCells, InputRules::classic},
                      {batchedCells, InputRules::modern}, {perCharacterCells, InputRules::modern}};

std::string nameOf(const Case& c) {
    return std::string(c.path == batchedCells ? "batched" : "per character") + (c.rules == InputRules::classic ? ", classic" : ", modern");
}

class PanelDrawingTest : public ToolkitTest {
protected:
    void SetUp() override {
        reshapeFrame(800, 600);
        echoEnabled = false;
    }
    void TearDown() override { cellPath = batchedCells; }

    // A panel at the window's top-left corner, 30 by 20 cells, of `rows` labels two cells high named A, B, C...
    static Panel* panelOfLetters(int rows, float height = 20) {
        auto* panel = new Panel(0, 0, 0, 0, "Rows");
        anchorTo(panel, Anchor::topLeft, 2, 2, 30, height);
        addLetters(panel, rows);
        return panel;
    }
    static void addLetters(Panel* panel, int rows) {
        for (int k = 0; k < rows; ++k) panel->addRow(new Label(0, 0, 0, 0, std::string(1, static_cast<char>('A' + k))));
    }
    // The cell's lower-left corner `column` cells right of the rectangle's left edge, in its row `row` from the top.
    static ViewPoint cellAt(const Rect& r, float column, float row) {
        return {r.left + column * cellSize, r.top - (row + 1) * cellSize};
    }
    static CellRows cellOf(const Image& image, ViewPoint p) { return image.cell(p.x, p.y); }
};

TEST_F(PanelDrawingTest, TheScrollBarShowsArrowCellsAndAThumbAsLongAsTheVisibleShareWhereTheOffsetPutsIt) {
    for (const Case& c : cases) {
        cellPath = c.path;
        setInputRules(c.rules);
        Panel* panel = panelOfLetters(30);  // 89 cells of rows in 16: a thumb of 2 cells and a half on 14
        panel->setScrolling(true);
        const float margin = 29;
        const Image top = displayAndCapture();
        EXPECT_EQ(cellOf(top, cellAt(*panel, margin, 3)), upArrowRows) << nameOf(c);
        EXPECT_EQ(cellOf(top, cellAt(*panel, margin, 18)), downArrowRows) << nameOf(c);
        EXPECT_EQ(cellOf(top, cellAt(*panel, margin, 4)), litCell) << nameOf(c) << ": the thumb at the track's top";
        EXPECT_EQ(cellOf(top, cellAt(*panel, margin, 5)), litCell) << nameOf(c);
        EXPECT_EQ(cellOf(top, cellAt(*panel, margin, 17)), blackCell) << nameOf(c) << ": the track below it";
        panel->setScrollOffset(73);  // the last
        const Image bottom = displayAndCapture();
        EXPECT_EQ(cellOf(bottom, cellAt(*panel, margin, 4)), blackCell) << nameOf(c);
        EXPECT_EQ(cellOf(bottom, cellAt(*panel, margin, 16)), litCell) << nameOf(c) << ": the thumb at the track's bottom";
        EXPECT_EQ(cellOf(bottom, cellAt(*panel, margin, 17)), litCell) << nameOf(c);
        EXPECT_EQ(cellOf(bottom, cellAt(*panel, margin, 14)), blackCell) << nameOf(c);
        panel->setScrolling(false);
        EXPECT_EQ(cellOf(displayAndCapture(), cellAt(*panel, margin, 3)), translucentCell) << nameOf(c) << ": no scroll bar";
        delete panel;
    }
}

TEST_F(PanelDrawingTest, RowsShowOnlyInsideTheInnerAreaOfEveryScrollingPanelTheyLieIn) {
    for (const Case& c : cases) {
        cellPath = c.path;
        setInputRules(c.rules);
        Panel* panel = panelOfLetters(30);  // row k's letter on the inner area's row 3k + 1
        const Rect inner = panel->innerArea();
        const Image spilling = displayAndCapture();
        EXPECT_EQ(cellOf(spilling, cellAt(inner, 0, 16)), glyphRows('F')) << nameOf(c) << ": not scrolling, rows spill out";
        panel->setScrolling(true);
        const Image cut = displayAndCapture();
        EXPECT_EQ(cellOf(cut, cellAt(inner, 0, 13)), glyphRows('E')) << nameOf(c);
        EXPECT_EQ(cellOf(cut, cellAt(inner, 0, 16)), translucentCell) << nameOf(c) << ": the bottom margin, without F";
        EXPECT_EQ(cellOf(cut, cellAt(inner, 0, 19)), blackCell) << nameOf(c) << ": below the panel, without G";
        panel->setScrollOffset(2);
        const Image scrolled = displayAndCapture();
        EXPECT_EQ(cellOf(scrolled, cellAt(inner, 0, -1)), translucentCell) << nameOf(c) << ": above the inner area, without A";
        EXPECT_EQ(cellOf(scrolled, cellAt(inner, 0, 2)), glyphRows('B')) << nameOf(c);
        EXPECT_EQ(cellOf(scrolled, cellAt(inner, 0, 14)), glyphRows('F')) << nameOf(c);
        delete panel;

        auto* outer = new Panel(0, 0, 0, 0, "Outer");
        anchorTo(outer, Anchor::topLeft, 2, 2, 30, 20);
        outer->setScrolling(true);
        auto* nested = new Panel(0, 0, 0, 0, "Nested");
        outer->addRow(nested, 30);
        nested->setScrolling(true);
        addLetters(nested, 10);  // E's letter in the nested panel's view, in the outer one's bottom margin
        const Image both = displayAndCapture();
        const Rect nestedInner = nested->innerArea();
        EXPECT_EQ(cellOf(both, cellAt(nestedInner, 0, 10)), glyphRows('D')) << nameOf(c);
        EXPECT_EQ(cellOf(both, cellAt(nestedInner, 0, 13)), translucentCell) << nameOf(c) << ": cut by the outer panel";
        delete outer;
    }
}

// A label that counts its drawing.
class CountedLabel : public Label {
public:
    explicit CountedLabel(int& draws) : Label(0, 0, 0, 0, "L"), draws(draws) {}
    void draw() override {
        ++draws;
        Label::draw();
    }

private:
    int& draws;
};

TEST_F(PanelDrawingTest, AControlScrolledWhollyOutOfViewIsNotDrawnAtAll) {
    int draws = 0;
    Panel* panel = panelOfLetters(0);
    for (int k = 0; k < 30; ++k) panel->addRow(new CountedLabel(draws), 2);
    displayAndCapture();
    EXPECT_EQ(draws, 30) << "not scrolling, every row draws";
    panel->setScrolling(true);
    panel->setScrollOffset(1);
    draws = 0;
    displayAndCapture();
    EXPECT_EQ(draws, 6) << "the rows from the inner area's row -1 to 16: those at 3k - 1 and 3k for k = 0 to 5";
    delete panel;
}

// A control of GL calls of its own: a pure blue quad over its whole rectangle.
class OwnQuad : public Widget {
public:
    OwnQuad() : Widget(0, 0, 0, 0) {}
    void draw() override {
        glColor3f(0, 0, 1);
        glBegin(GL_QUADS);
        glVertex3f(left, bottom(), -1), glVertex3f(right(), bottom(), -1), glVertex3f(right(), top, -1), glVertex3f(left, top, -1);
        glEnd();
    }
};

TEST_F(PanelDrawingTest, AControlOfGlCallsOfItsOwnDrawsOnlyWhereItsScrollingPanelShowsIt) {
    const Rgb blue{0, 0, 255};
    for (const Case& c : cases) {
        cellPath = c.path;
        setInputRules(c.rules);
        Panel* panel = panelOfLetters(0);
        panel->setScrolling(true);
        auto* own = new OwnQuad;
        panel->addRow(own, 6);
        addLetters(panel, 20);
        panel->setScrollOffset(3);  // its top three cell rows above the inner area, the other three in it
        const Rect inner = panel->innerArea();
        const Image image = displayAndCapture();
        const float x = own->left + own->width / 2;
        EXPECT_EQ(image.atView(x, inner.top - cellSize / 2), blue) << nameOf(c) << ": inside the area";
        EXPECT_FALSE(image.atView(x, inner.top + cellSize / 2) == blue) << nameOf(c) << ": above it, in the panel's empty row";
        EXPECT_FALSE(image.atView(x, inner.top + 2 * cellSize) == blue) << nameOf(c) << ": over the caption's row";
        delete panel;
    }
}

TEST_F(PanelDrawingTest, AFoldedPanelShowsItsCaptionsRowAloneAndTheRowsBelowItMoveUp) {
    for (const Case& c : cases) {
        cellPath = c.path;
        setInputRules(c.rules);
        auto* outer = new Panel(0, 0, 0, 0, "Outer");
        anchorTo(outer, Anchor::topLeft, 2, 2, 30, 40);
        auto* folding = new Panel(0, 0, 0, 0, "Video");
        addLetters(folding, 1);
        outer->addRow(folding);
        outer->addRow(new Label(0, 0, 0, 0, "Z"));
        const Rect inner = outer->innerArea();  // Video's caption in its row 1, A in its row 4 a cell in; Z in the row 8
        const Image open = displayAndCapture();
        EXPECT_EQ(cellOf(open, cellAt(inner, 1, 4)), glyphRows('A')) << nameOf(c);
        EXPECT_EQ(cellOf(open, cellAt(inner, 0, 8)), glyphRows('Z')) << nameOf(c);
        folding->setCollapsed(true);
        const Image folded = displayAndCapture();
        EXPECT_EQ(cellOf(folded, cellAt(inner, 0, 1)), glyphRows('V')) << nameOf(c);
        EXPECT_EQ(cellOf(folded, cellAt(inner, 0, 5)), glyphRows('Z')) << nameOf(c) << ": the row below moved up";
        EXPECT_NE(cellOf(folded, cellAt(inner, 1, 4)), glyphRows('A')) << nameOf(c);
        delete outer;
    }
}

}  // namespace
