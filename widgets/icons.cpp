// The arrow, marker, check box and radio mark icons, drawn from rows as they look on screen.
#include <zvk/widgets/icons.h>

#include <cstddef>
#include <string_view>

namespace {

// Turns 8 rows as seen on screen, top first, '#' lit and '.' dark, into an icon; a malformed row fails to compile.
constexpr Icon iconFromRows(const std::array<std::string_view, 8>& rows) {
    Icon image{};
    for (std::size_t r = 0; r < 8; ++r) {
        // Reaching a throw while a constexpr variable is being initialised is a compile error, so
        // these checks cost nothing at run time. The length check must come before the indexing
        // below; a missing row is an empty view and fails it too.
        if (rows[r].size() != 8) throw "Invalid argument";  // a row holds 8 pixels
        for (std::size_t x = 0; x < 8; ++x) {
            if (rows[r][x] != '#' && rows[r][x] != '.') throw "Invalid argument";  // a pixel is '#' or '.'
            // Rows are stored bottom first, so r is flipped while x is kept: the top row fills 56
            // to 63 and the bottom row 0 to 7. The pixel at r = 1, x = 2 lands at (7 - 1) * 8 + 2
            // = 50.
            image[(7 - r) * 8 + x] = rows[r][x] == '#' ? 255 : 0;
        }
    }
    return image;
}

constexpr Icon upArrow = iconFromRows({
    "########",
    "#......#",
    "#..##..#",
    "#..##..#",
    "#.####.#",
    "#.####.#",
    "#......#",
    "########",
});

// The rows of upArrow in reverse order.
constexpr Icon downArrow = iconFromRows({
    "########",
    "#......#",
    "#.####.#",
    "#.####.#",
    "#..##..#",
    "#..##..#",
    "#......#",
    "########",
});

constexpr Icon marker = iconFromRows({
    "########",
    "########",
    "########",
    "########",
    "########",
    "########",
    "########",
    "########",
});

constexpr Icon leftArrow = iconFromRows({
    "########",
    "#......#",
    "#...##.#",
    "#.####.#",
    "#.####.#",
    "#...##.#",
    "#......#",
    "########",
});

// The mirror image of leftArrow; change both together to keep the pair symmetrical.
constexpr Icon rightArrow = iconFromRows({
    "########",
    "#......#",
    "#.##...#",
    "#.####.#",
    "#.####.#",
    "#.##...#",
    "#......#",
    "########",
});

constexpr Icon boxUnchecked = iconFromRows({
    "########",
    "#......#",
    "#......#",
    "#......#",
    "#......#",
    "#......#",
    "#......#",
    "########",
});

// The frame of boxUnchecked around a lit 4 by 4 block, so toggling changes only the inside.
constexpr Icon boxChecked = iconFromRows({
    "########",
    "#......#",
    "#.####.#",
    "#.####.#",
    "#.####.#",
    "#.####.#",
    "#......#",
    "########",
});

constexpr Icon radioOff = iconFromRows({
    "..####..",
    ".#....#.",
    "#......#",
    "#......#",
    "#......#",
    "#......#",
    ".#....#.",
    "..####..",
});

// The ring of radioOff, with a 12-pixel dot inside.
constexpr Icon radioOn = iconFromRows({
    "..####..",
    ".#....#.",
    "#..##..#",
    "#.####.#",
    "#.####.#",
    "#..##..#",
    ".#....#.",
    "..####..",
});

}  // namespace

// The icons above have internal linkage, so other files reach them through these references, which
// copy no pixels.
const Icon& upArrowImage = upArrow;
const Icon& downArrowImage = downArrow;
const Icon& markerImage = marker;
const Icon& leftArrowImage = leftArrow;
const Icon& rightArrowImage = rightArrow;
const Icon& uncheckedImage = boxUnchecked;
const Icon& checkedImage = boxChecked;
const Icon& radioOffImage = radioOff;
const Icon& radioOnImage = radioOn;
