// Word-wrapped text: lines broken at spaces, one glyph cell per character, and the echo of the whole string.
#include "draw_text.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "../frame/frame.h"
#include "overlay_pass.h"
#include "text_layout.h"

void drawText(float x, float y, float width, float height, const char* text, int length) {
    // Saved by hand rather than pushed: the application may have filled the attribute stack.
    const GLboolean depthTest = glIsEnabled(GL_DEPTH_TEST);
    glDisable(GL_DEPTH_TEST);
    echoText(text);
    // Only bytes of the string itself are laid out, whatever length says.
    const int end = static_cast<int>(std::min(static_cast<std::size_t>(std::max(length, 0)), std::strlen(text)));
    const int perLine = charsPerLine(width, end);
    float dy = -cellSize;
    for (int i = 0; i < end;) {
        const WrappedLine line = wrapLine(text, i, end, perLine);
        drawGlyphLine(x, y + dy, text + i, line.end - i);
        dy -= cellSize;
        // A line that moved nothing on (no room and no space to swallow) would repeat for ever.
        if (!(std::fabs(dy) <= height) || line.next == i) break;
        i = line.next;
    }
    flushUnlessHeld();
    if (depthTest) glEnable(GL_DEPTH_TEST);
}
