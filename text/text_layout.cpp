// Word wrapping: lines broken at the last space in reach, one space swallowed at each break.
#include "text_layout.h"

#include <algorithm>
#include <cmath>

#include <zvk/view/view.h>

int charsPerLine(float width, int limit) {
    const double perLine = std::trunc(static_cast<double>(width) / static_cast<double>(cellSize));
    return perLine > 0 ? static_cast<int>(std::min(perLine, static_cast<double>(limit))) : 0;
}

WrappedLine wrapLine(const char* text, int start, int textEnd, int perLine) {
    int end = textEnd;
    if (perLine < textEnd - start) {
        end = start + perLine;
        int j = end;
        while (j > start && text[j] != ' ') --j;
        if (j > start) end = j;
    }
    return {end, text[end] == ' ' ? end + 1 : end};
}
