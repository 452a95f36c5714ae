// Word-wrapped text: lines broken at spaces, one glyph cell per character, and the echo of the whole string.
#include <zvk/overlay/draw_text.h>

#include <GL/gl.h>
#include <zvk/view/view.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "../text/text_layout.h"
#include "batch.h"
#include "echo_buffer.h"
#include "pass.h"

namespace {

// Draws the lines of the text's first `end` bytes in the box.
void drawLines(float x, float y, float height, const char* text, int end, int perLine) {
    float dy = -cellSize;
    for (int i = 0; i < end;) {
        const WrappedLine line = wrapLine(text, i, end, perLine);
        drawGlyphLine(x, y + dy, text + i, line.end - i);
        dy -= cellSize;
        // A line that moved nothing on (no room and no space to swallow) would repeat for ever.
        if (!(std::fabs(dy) <= height) || line.next == i) break;
        i = line.next;
    }
}

}  // namespace

void drawText(float x, float y, float width, float height, const char* text, int length) {
    echoText(text);
    // Only bytes of the string itself are laid out, whatever length says.
    const int end = static_cast<int>(std::min(static_cast<std::size_t>(std::max(length, 0)), std::strlen(text)));
    const int perLine = charsPerLine(width, end);
    if (overlayBatching()) return drawLines(x, y, height, text, end, perLine);
    // Drawn at once under the caller's state: depth testing is off for the cells, saved by hand rather than pushed,
    // since the application may have filled the attribute stack.
    const GLboolean depthTest = glIsEnabled(GL_DEPTH_TEST);
    glDisable(GL_DEPTH_TEST);
    drawLines(x, y, height, text, end, perLine);
    if (depthTest) glEnable(GL_DEPTH_TEST);
}
