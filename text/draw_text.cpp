// Word-wrapped text: lines broken at spaces, one glDrawPixels of a glyph image per character.
#include "draw_text.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "../frame/frame.h"
#include "font.h"

namespace {

// Characters a line of the given width holds, at most end; none for a negative (or NaN) width.
int charsPerLine(float width, int end) {
    const double perLine = std::trunc(static_cast<double>(width) / static_cast<double>(cellSize));
    return perLine > 0 ? static_cast<int>(std::min(perLine, static_cast<double>(end))) : 0;
}

// End of the line that starts at i: the rest if it fits, else before the last space in reach after i,
// else the full width (a word longer than the line is cut).
int lineEnd(const char* text, int i, int end, int perLine) {
    if (perLine >= end - i) return end;
    const int n = i + perLine;
    int j = n;
    while (j > i && text[j] != ' ') --j;
    return j > i ? j : n;
}

// One cell per character, rightward from the lower-left corner (x, y).
void drawLine(float x, float y, const char* chars, int count) {
    float dx = 0;
    for (int p = 0; p < count; ++p) {
        glRasterPos3f(x + dx, y, -1);
        glDrawPixels(8, 8, GL_GREEN, GL_FLOAT, glyphImage(chars[p]));
        dx += cellSize;
    }
}

}  // namespace

void drawText(float x, float y, float width, float height, const char* text, int length) {
    // Saved by hand rather than pushed: the application may have filled the attribute stack.
    const GLboolean depthTest = glIsEnabled(GL_DEPTH_TEST);
    glDisable(GL_DEPTH_TEST);
    std::puts(text);
    // Only bytes of the string itself are laid out, whatever length says.
    const int end = static_cast<int>(std::min(static_cast<std::size_t>(std::max(length, 0)), std::strlen(text)));
    const int perLine = charsPerLine(width, end);
    float dy = -cellSize;
    for (int i = 0; i < end;) {
        int n = lineEnd(text, i, end, perLine);
        drawLine(x, y + dy, text + i, n - i);
        if (text[n] == ' ') ++n;  // the one space swallowed at a break
        dy -= cellSize;
        // A line that moved nothing on (no room and no space to swallow) would repeat for ever.
        if (!(std::fabs(dy) <= height) || n == i) break;
        i = n;
    }
    if (depthTest) glEnable(GL_DEPTH_TEST);
}
