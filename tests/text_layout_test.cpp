// Word wrapping without GL: the cells a width or a height holds, where each line ends and where the next one
// starts.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include <zvk/frame/frame.h>

#include "text/text_layout.h"
#include "view/cells.h"
#include "view/view_setup.h"

namespace {

TEST(TextLayout, CharactersPerLineTruncateAndNeverGoNegativeOrPastTheLimit) {
    resizeView(32, 32);  // a cell of 0.5
    struct Case { float width; int limit, perLine; } cases[] = {
        {2.9f, 100, 5}, {3.0f, 100, 6}, {3.0f, 4, 4}, {0.4f, 100, 0}, {-3.0f, 100, 0},
        {std::numeric_limits<float>::infinity(), 7, 7}, {std::numeric_limits<float>::quiet_NaN(), 7, 0}};
    for (const auto& k : cases) EXPECT_EQ(cellsIn(k.width, k.limit), k.perLine) << k.width;
}

// Widths made of whole cells as the layouts make them, a product or a difference of floats: k cells hold k
// characters at every window size, and a width a hundredth of a cell short of them holds one less.
TEST(TextLayout, AWidthOfKCellsInFloatsHoldsKCharacters) {
    for (int side : {480, 600, 720, 768, 1024, 1080, 1200}) {
        resizeView(side, side);
        const float c = cellSize;
        for (int k = 1; k <= 64; ++k) {
            const float product = static_cast<float>(k) * c;
            for (float left : {-1.0f, -0.5f, 0.25f, 0.75f}) {
                const float difference = (left + product) - left;
                EXPECT_EQ(cellsIn(difference, 100), k) << side << " pixels, " << k << " cells from " << left;
            }
            EXPECT_EQ(cellsIn(product, 100), k) << side << " pixels, " << k << " cells";
            EXPECT_EQ(cellsIn(product - c / 100, 100), k - 1) << side << " pixels, " << k << " cells less a hair";
        }
    }
}

TEST(TextLayout, LinesBreakAtTheLastSpaceInReachOrAreCutAtTheFullWidth) {
    struct Case { std::string text; int start, perLine, end, next; } cases[] = {
        {"My list box", 0, 5, 2, 3},     // the space before "list" ends the line and is swallowed
        {"My list box", 3, 5, 7, 8},
        {"My list box", 8, 5, 11, 11},   // the rest fits
        {"My list box", 3, 3, 6, 6},     // no space after the start: "lis" cut at the full width
        {"abc  defg", 0, 4, 4, 5},       // the later of two spaces: the earlier stays on the line
        {"abcd efg", 0, 4, 4, 5},        // the space right at the cut
        {" abc", 0, 2, 2, 2},            // a space at the start is no break
        {"abc def", 0, 0, 0, 0},         // no room: nothing on the line, nothing moves on
    };
    for (const auto& k : cases) {
        const WrappedLine line = wrapLine(k.text.c_str(), k.start, static_cast<int>(k.text.size()), k.perLine);
        EXPECT_EQ(line.end, k.end) << '"' << k.text << "\" from " << k.start << ", " << k.perLine << " a line";
        EXPECT_EQ(line.next, k.next) << '"' << k.text << "\" from " << k.start << ", " << k.perLine << " a line";
    }
}

}  // namespace
