// Placement by the window's edges in a real window: a label anchored at each of the nine anchors lands its caption
// where the anchor puts it, in window pixels, at four window sizes and at text scales 1 and 2.
#include <gtest/gtest.h>

#include <string>

#include <zvk/frame/frame.h>
#include <zvk/overlay/echo.h>
#include <zvk/widgets/anchor.h>
#include <zvk/widgets/label.h>

#include "gl_window.h"
#include "toolkit_test.h"

namespace {

class AnchorTest : public ToolkitTest {
protected:
    void SetUp() override { echoEnabled = false; }
    void TearDown() override { resizeTestWindow(800, 600); }
};

// Whether the glyph's font pixels, each a scale x scale block, fill the cell whose top-left pixel is (left, top),
// counted from the window's top.
testing::AssertionResult glyphAt(const Image& image, int left, int top, int scale, unsigned char byte) {
    const CellRows rows = glyphRows(byte);
    const int bottom = image.height - top - 8 * scale;
    for (int py = 0; py < 8 * scale; ++py)
        for (int px = 0; px < 8 * scale; ++px) {
            const bool lit = rows[static_cast<std::size_t>(7 - py / scale)] & (0x80 >> (px / scale));
            if (!(image.at(left + px, bottom + py) == (lit ? Rgb{0, 255, 0} : Rgb{0, 0, 0})))
                return testing::AssertionFailure() << "pixel " << px << "," << py << " of the cell at " << left << "," << top;
        }
    return testing::AssertionSuccess();
}

TEST_F(AnchorTest, EachAnchorPutsTheControlWhereItsEdgesSayAtEverySizeAndScale) {
    const int cellsWide = 6, cellsHigh = 4, offset = 1;  // every anchor one cell in (or right and down)
    Label label(0, 0, 0, 0, "M");
    struct Size { int width, height; } sizes[] = {{640, 480}, {1280, 720}, {720, 1280}, {1, 1}};
    for (const Size size : sizes) {
        if (!resizeTestWindow(size.width, size.height)) continue;  // no such window here: nothing to compare
        for (int scale : {1, 2}) {
            setTextScale(scale);
            const int cell = 8 * scale, W = size.width, H = size.height;
            for (int a = 0; a < 9; ++a) {
                anchorTo(&label, static_cast<Anchor>(a), offset, offset, cellsWide, cellsHigh);
                const Image image = displayAndCapture();
                // The box's left column and top row in window pixels, from the anchor's edges.
                const int column = a % 3, line = a / 3;
                const int left = column == 0 ? offset * cell
                                 : column == 1 ? W / 2 - cellsWide * cell / 2 + offset * cell
                                               : W - offset * cell - cellsWide * cell;
                const int top = line == 0 ? offset * cell
                                : line == 1 ? H / 2 - cellsHigh * cell / 2 + offset * cell
                                            : H - offset * cell - cellsHigh * cell;
                // The caption's first glyph fills the second cell row of the box.
                const bool inside = left >= 0 && top + 2 * cell <= H && left + cell <= W;
                if (inside) {
                    EXPECT_TRUE(glyphAt(image, left, top + cell, scale, 'M'))
                        << W << "x" << H << " scale " << scale << " anchor " << a;
                }
            }
        }
    }
}

}  // namespace
