// The grid's controls: columns and rows about four times wider than high that fill the window, a cell apart (rows
// touch where they are three cells high or less, so that a caption's row stays inside its control).
#include "grid_layout.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// A game menu's captions, 8 to 12 letters with no spaces, so that both programs draw every character as a glyph.
const char* const captions[] = {"Continue",  "Multiplayer", "Difficulty",   "Brightness", "Controls",
                                "Subtitles", "Resolution",  "Achievements", "Leaderboard", "Keyboard"};
// A text input's few characters.
const char* const typed[] = {"Ivan", "Hero", "Olga", "Max"};

constexpr GridKind mix[10] = {GridKind::button, GridKind::button,   GridKind::button, GridKind::button,
                              GridKind::label,  GridKind::label,    GridKind::slider, GridKind::slider,
                              GridKind::checkbox, GridKind::textInput};

}  // namespace

std::vector<GridControl> gridControls(int count) {
    constexpr int across = gridWidth / gridCell, down = gridHeight / gridCell;
    const int columns = static_cast<int>(std::ceil(std::sqrt(count * across / (4.0 * down))));
    const int rows = (count + columns - 1) / columns;
    const int cellWidth = across / columns, cellHeight = down / rows;
    std::vector<GridControl> controls;
    for (int i = 0; i < count; ++i) {
        const GridKind kind = mix[i % 10];
        const std::size_t word = static_cast<std::size_t>(i / 10) % std::size(captions);
        const std::string text = kind == GridKind::textInput ? typed[word % std::size(typed)] : captions[(word + i) % std::size(captions)];
        controls.push_back({kind, (i % columns) * cellWidth, (i / columns) * cellHeight, std::max(cellWidth - 1, 1),
                            cellHeight > 3 ? cellHeight - 1 : cellHeight, text});
    }
    return controls;
}
