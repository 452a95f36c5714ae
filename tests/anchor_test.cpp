// Placement by the window's edges in a real window: a label anchored at each of the nine anchors lands its caption
// where the anchor puts it, in window pixels, at four window sizes and at text scales 1 and 2.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>

#include <zvk/frame/frame.h>
#include <zvk/overlay/echo.h>
#include <zvk/widgets/anchor.h>
#include <zvk/widgets/button.h>
#include <zvk/widgets/label.h>
#include <zvk/widgets/panel.h>
#include <zvk/widgets/registry.h>
#include <zvk/widgets/text_input.h>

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

// A panel anchored again from reshapeHook, with the same values, after its rows were added: the row's caption
// lands where the panel's inner area is at each window size.
TEST_F(AnchorTest, APanelAnchoredAgainTakesItsRowsAlong) {
    static Panel* panel;
    panel = new Panel(0, 0, 1, 1, "Panel");
    panel->addRow(new Label(0, 0, 0, 0, "M"), 2);
    reshapeHook = [](int, int) { anchorTo(panel, Anchor::topRight, 1, 1, 20, 10); };
    reshapeHook(0, 0);
    for (const auto& [width, height] : {std::pair{1024, 768}, std::pair{640, 480}}) {
        if (!resizeTestWindow(width, height)) continue;
        const int cell = 8;
        // The panel's left edge 21 cells in from the right; its inner area a cell further in and four cells down,
        // where the row's caption fills its second cell row.
        EXPECT_TRUE(glyphAt(displayAndCapture(), width - 20 * cell, 5 * cell, 1, 'M')) << width << "x" << height;
    }
    reshapeHook = nullptr;
    delete panel;
}

// The leftmost and rightmost columns where two images differ; {-1, -1} where they do not.
std::pair<int, int> columnsChanged(const Image& image, const Image& without) {
    std::pair<int, int> span{-1, -1};
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (!(image.at(x, y) == without.at(x, y))) {
                span.first = span.first < 0 ? x : std::min(span.first, x);
                span.second = std::max(span.second, x);
            }
    return span;
}

// A field and its button side by side in a panel at the window's right edge, where the perspective pulls the
// button's left wall furthest toward the field: what the field draws, walls and all, ends columns before what the
// button draws begins.
TEST_F(AnchorTest, ARowOfAFieldAndAButtonKeepsTheirWallsApart) {
    auto* panel = new Panel(0, 0, 1, 1, "Files");
    auto* field = new TextInput(0, 0, 0, 0, "File:", 32, nullptr);
    auto* load = new Button(0, 0, 0, 0, "Load", nullptr);
    panel->addRow({{field, 0}, {load, 8}}, 6);
    for (const auto& [width, height] : {std::pair{800, 600}, std::pair{1280, 720}}) {
        if (!resizeTestWindow(width, height)) continue;
        for (int scale : {1, 2}) {
            setTextScale(scale);
            anchorTo(panel, Anchor::topRight, 0, 0, 44, 12);
            const auto drawnWith = [](Widget* shown, Widget* hidden) {
                setShown(shown, true);
                setShown(hidden, false);
                return displayAndCapture();
            };
            const Image neither = (setShown(field, false), drawnWith(panel, load));
            const std::pair<int, int> fieldSpan = columnsChanged(drawnWith(field, load), neither);
            const std::pair<int, int> loadSpan = columnsChanged(drawnWith(load, field), neither);
            EXPECT_LT(fieldSpan.second + 8 * scale, loadSpan.first) << width << "x" << height << " scale " << scale
                                                                   << ": at least a cell between the walls";
            setShown(field, true);
        }
    }
    setTextScale(1);
    delete panel;
}

}  // namespace
