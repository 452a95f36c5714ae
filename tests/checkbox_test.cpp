// The check box: toggled by a press or Space and reported, and its cell and caption on the second row.
#include <gtest/gtest.h>

#include <GL/glut.h>

#include <vector>

#include <zvk/frame/frame.h>
#include <zvk/widgets/checkbox.h>
#include <zvk/widgets/registry.h>

#include "gl_window.h"
#include "toolkit_test.h"
#include "frame/callbacks.h"

namespace {

const CellRows uncheckedRows = rowsOf("FF 81 81 81 81 81 81 FF");
const CellRows checkedRows = rowsOf("FF 81 BD BD BD BD 81 FF");

class CheckboxTest : public ToolkitTest {
protected:
    std::vector<bool> reported;
    // Left -0.5, top 0.5, width 1, height 0.25: every edge is exact in floats.
    Checkbox box{0.25f, 0.25f, 0.5f, 0.125f, "Sound", [this](bool on) { reported.push_back(on); }};
};

TEST_F(CheckboxTest, APressOrSpaceTogglesItAndReportsTheNewState) {
    EXPECT_FALSE(box.checked) << "a new check box";
    deliverMouse(GLUT_LEFT_BUTTON, GLUT_DOWN, {0, 0.4f});
    deliverMouse(GLUT_LEFT_BUTTON, GLUT_UP, {0, 0.4f});  // a release does nothing
    box.onKey(' ', 0, 0);
    box.onKey('\r', 0, 0);  // nor another key
    deliverMouse(GLUT_RIGHT_BUTTON, GLUT_DOWN, {0.49f, 0.26f});
    EXPECT_EQ(reported, (std::vector<bool>{true, false, true}));
    EXPECT_TRUE(box.checked);
    box.toggleCallback = nullptr;
    box.onKey(' ', 0, 0);
    EXPECT_FALSE(box.checked) << "without a callback it still toggles";
    setInputRules(InputRules::modern);
    box.onKey('\r', 0, 0);
    EXPECT_TRUE(box.checked) << "under the modern rules Enter toggles it too";
}

TEST_F(CheckboxTest, ItsCellShowsTheStateAndTheCaptionFollowsTwoCellsOn) {
    const float c = cellSize, row = box.top - 2 * c;
    for (bool on : {false, true}) {
        box.checked = on;
        const Image image = displayAndCapture();
        EXPECT_EQ(image.cell(box.left + c, row), on ? checkedRows : uncheckedRows) << on;
        EXPECT_EQ(image.cell(box.left + 3 * c, row), glyphRows('S'));
        EXPECT_EQ(image.cell(box.left + 2 * c, row), translucentCell) << "one cell between the box and the caption";
    }
}

}  // namespace
