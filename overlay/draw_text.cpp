// Word-wrapped text: lines broken at spaces, one glyph cell per character, and the echo of the whole string.
#include <zvk/overlay/draw_text.h>

#include <zvk/view/view.h>

#include <algorithm>
#include <cstring>

#include "../text/text_layout.h"
#include "../view/cells.h"
#include "echo_buffer.h"
#include "glyph_line.h"
#include "text_record.h"

void drawText(float x, float y, float width, float height, const char* text, int length) {
    drawText(x, y, width, height, text, length, LineBreaks::asCells);
}

void drawText(float x, float y, float width, float height, const char* text, int length, LineBreaks breaks) {
    echoText(text);
    TextRecorder* recorder = recordString(x, y - cellSize);
    // Only bytes of the string itself are laid out, whatever length says.
    const int end = static_cast<int>(std::min(static_cast<std::size_t>(std::max(length, 0)), std::strlen(text)));
    // The first line whatever the height; no more lines than bytes, since each line moves on by one at least.
    const int perLine = cellsIn(width, end), rows = std::max(1, cellsIn(height, end));
    float dy = -cellSize;
    for (int i = 0, row = 0; i < end && row < rows; ++row) {
        const WrappedLine line = wrapLine(text, i, end, perLine, breaks == LineBreaks::endLines);
        submitGlyphLine(x, y + dy, text + i, line.end - i);
        if (recorder) recorder->addLine(text + i, line.end - i);
        dy -= cellSize;
        // A line that moved nothing on (no room and no space to swallow) would repeat for ever.
        if (line.next == i) break;
        i = line.next;
    }
}
