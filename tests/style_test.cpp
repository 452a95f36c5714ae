// The overlay's style: the classic colours by default, the whole overlay's changed, or one control's own, on both
// cell paths.
#include <gtest/gtest.h>

#include <zvk/frame/frame.h>
#include <zvk/overlay/cell_path.h>
#include <zvk/widgets/button.h>
#include <zvk/widgets/list_box.h>
#include <zvk/widgets/style.h>

#include "gl_window.h"
#include "toolkit_test.h"

namespace {

class StyleTest : public ToolkitTest {
protected:
    void TearDown() override { setStyle(Style{}); }

    // Counts the pixels of the list's first row that are exactly the colour.
    int rowPixels(const Image& image, const ListBox& list, Rgb colour) const {
        const int left = image.column(list.left + cellSize), bottom = image.row(list.top - 4 * cellSize);
        int count = 0;
        for (int y = bottom; y < bottom + 8; ++y)
            for (int x = left; x < left + 40; ++x) count += image.at(x, y) == colour;
        return count;
    }
};

TEST_F(StyleTest, TheDefaultStyleHoldsTheClassicColours) {
    const Style style;
    const float box[4] = {0, 1, 0, 0.5f}, highlight[4] = {1, 1, 0, 0.5f}, text[4] = {0, 1, 0, 1};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(style.box[i], box[i]);
        EXPECT_EQ(style.highlight[i], highlight[i]);
        EXPECT_EQ(style.text[i], text[i]);
    }
}

TEST_F(StyleTest, TextOnBlackAreasAndBoxesTakeTheOverlaysStyleOrAControlsOwnOnBothPaths) {
    ListBox list(0.25f, 0.25f, 0.5f, 0.5f, "Sectors", nullptr);
    list.addItem("Mars");
    list.selected = ListBox::noSelection;  // nothing blinks
    Button button(0, 0, 0.2f, 0.2f, "Go", nullptr);
    Style red;
    red.text[0] = 1, red.text[1] = 0;
    red.box[1] = 0, red.box[2] = 1;  // a blue box
    setStyle(red);
    for (CellPath path : {batchedCells, perCharacterCells}) {
        cellPath = path;
        const Image image = displayAndCapture();
        EXPECT_GT(rowPixels(image, list, {255, 0, 0}), 10) << "the item in red";
        EXPECT_EQ(rowPixels(image, list, {0, 255, 0}), 0) << "and nothing of it green";
        const Rgb face = image.atView(button.left + button.width / 8, button.top - button.height / 8);  // off the caption
        EXPECT_TRUE(face.b > 100 && face.g < 10) << "a blue box: " << face.r << "," << face.g << "," << face.b;
    }
    setStyle(&list, Style{});  // the list's own: the classic colours
    const Image own = displayAndCapture();
    EXPECT_GT(rowPixels(own, list, {0, 255, 0}), 10) << "the list's own style wins";
    resetStyle(&list);
    EXPECT_EQ(styleOf(&list).text[0], 1.0f) << "the overlay's again";
}

}  // namespace
