// The arrow and marker icons, and the drawing of icons and black areas.
#include "icons.h"

#include <cstddef>
#include <string_view>

#include "../frame/colour_guard.h"
#include "../text/overlay_batch.h"
#include "../text/overlay_pass.h"

namespace {

// Turns 8 rows as seen on screen, top first, '#' lit and '.' dark, into an icon; a malformed row fails to compile.
constexpr Icon iconFromRows(const std::array<std::string_view, 8>& rows) {
    Icon image{};
    for (std::size_t r = 0; r < 8; ++r) {
        if (rows[r].size() != 8) throw "an icon row holds 8 pixels";
        for (std::size_t x = 0; x < 8; ++x) {
            if (rows[r][x] != '#' && rows[r][x] != '.') throw "an icon pixel is '#' or '.'";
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

}  // namespace

const Icon& upArrowImage = upArrow;
const Icon& downArrowImage = downArrow;
const Icon& markerImage = marker;

void drawIcon(float x, float y, const Icon& image) {
    drawIconCell(x, y, image.data());
    flushUnlessHeld();
}

void drawBlackArea(float left, float bottom, float right, float top) {
    if (right <= left || top <= bottom) return;  // a window too small for the area: nothing to place
    const ColourGuard colour;
    // Counter-clockwise on screen, so the overlay's back-face culling keeps it.
    const OverlayVertex corners[] = {{right, bottom, -1, 0, 0, 0, 1}, {right, top, -1, 0, 0, 0, 1},
                                     {left, top, -1, 0, 0, 0, 1}, {left, bottom, -1, 0, 0, 0, 1}};
    drawQuads(corners, 4);
    flushUnlessHeld();
}
