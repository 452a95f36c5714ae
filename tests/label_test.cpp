// The label in the overlay pass: its caption's first line one cell row below its top, and no box.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <zvk/frame/frame.h>
#include <zvk/text/cp1251.h>
#include <zvk/widgets/label.h>
#include <zvk/widgets/registry.h>

#include "gl_window.h"
#include "stdout_redirect.h"
#include "toolkit_test.h"

namespace {

const Rgb background{51, 51, 204};  // glClearColor(0.2, 0.2, 0.8, 1)

class LabelDrawing : public ToolkitTest {
protected:
    void SetUp() override { glClearColor(0.2f, 0.2f, 0.8f, 1); }

    // One display pass of the registered controls; returns the pixels and what was echoed.
    static std::pair<Image, std::string> display() {
        const StdoutRedirect echo(StdoutRedirect::capture);
        const Image image = displayAndCapture();
        return {image, echo.text()};
    }
};

struct Caption {
    std::string text;
    float widthCells;               // half a cell spare: 3 * cellSize / cellSize comes out just under 3
    float height;                   // fraction of the overlay square
    std::vector<const char*> rows;  // the glyphs of the line drawn, as the font table writes them
};

const Caption captions[] = {
    // Broken at the space: the rest never shows, however tall the label is. Rows of Н о в а я.
    {cp1251("Новая игра"), 5.5f, 0.5f,
     {"00 42 42 7E 42 42 42 00", "00 00 3C 42 42 42 3C 00", "00 00 78 44 7C 42 3C 00", "00 00 3C 02 3E 42 3E 00",
      "00 00 3E 42 3E 22 42 00"}},
    // Cut after the characters that fit, drawn below a label of no height. Rows of В в е д.
    {cp1251("Введите"), 4.5f, 0,
     {"00 7C 42 7E 42 42 7C 00", "00 00 78 44 7C 42 3C 00", "00 00 3C 42 7C 40 3C 00", "00 00 1C 24 24 24 7E 42"}},
    {"", 10, 0.5f, {}},
    {"Label", 0, 0.5f, {}},
};

TEST_F(LabelDrawing, DrawsTheFirstLineOfItsCaptionOneCellRowBelowItsTop) {
    for (const Caption& caption : captions) {
        SCOPED_TRACE(testing::Message() << '"' << caption.text << "\" width " << caption.widthCells);
        // Placed by fractions of the overlay square: the top-left corner at (-0.5, 0.5) in view units.
        const Label label(0.25f, 0.25f, caption.widthCells * cellSize / 2, caption.height, caption.text);
        const auto [image, echo] = display();
        EXPECT_EQ(echo, caption.text + "\n");
        for (std::size_t p = 0; p < caption.rows.size(); ++p)
            EXPECT_EQ(image.cell(label.left + p * cellSize, label.top - 2 * cellSize), rowsOf(caption.rows[p])) << p;
        EXPECT_EQ(paintedPixels(image, background), 64 * static_cast<int>(caption.rows.size()));  // no box, nothing else
    }
}

TEST_F(LabelDrawing, LeavesTheCurrentColourAsItFoundIt) {
    Label label(0.25f, 0.25f, 0.5f, 0.5f, "Label");
    glColor4f(0.25f, 0.5f, 0.75f, 0.125f);
    {
        const StdoutRedirect silence(StdoutRedirect::discard);
        label.draw();
    }
    GLfloat colour[4];
    glGetFloatv(GL_CURRENT_COLOR, colour);
    EXPECT_EQ(std::vector<GLfloat>(colour, colour + 4), (std::vector<GLfloat>{0.25f, 0.5f, 0.75f, 0.125f}));
}

}  // namespace

TEST_F(LabelDrawing, UnderTheModernRulesALabelShowsItsTextUpToTheFirstLineBreak) {
    Label label(0, 0, 1, 0.5f, "ab\ncd");
    for (const InputRules rules : {InputRules::classic, InputRules::modern}) {
        setInputRules(rules);
        const Image image = display().first;
        const CellRows fourth = image.cell(label.left + 3 * cellSize, label.top - 2 * cellSize);
        if (rules == InputRules::classic) EXPECT_EQ(fourth, glyphRows('c')) << "a line feed takes a cell";
        else EXPECT_NE(fourth, glyphRows('c')) << "nothing after the line break";
    }
}

// Given less than its natural height, a control draws under the modern rules only what fits inside its rectangle.
TEST_F(LabelDrawing, UnderTheModernRulesALabelOfNoHeightDrawsNothingOutsideIt) {
    Label label(0, 0, 1, 0, "M");
    for (const InputRules rules : {InputRules::classic, InputRules::modern}) {
        setInputRules(rules);
        const CellRows cell = display().first.cell(label.left, label.top - 2 * cellSize);
        if (rules == InputRules::classic) EXPECT_EQ(cell, glyphRows('M')) << "drawn below a label of no height";
        else EXPECT_NE(cell, glyphRows('M')) << "nothing outside the label";
    }
}
