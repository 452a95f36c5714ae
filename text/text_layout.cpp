// Word wrapping: lines broken at the last space in reach, one space swallowed at each break.
#include "text_layout.h"

WrappedLine wrapLine(const char* text, int start, int textEnd, int perLine, bool breaks) {
    if (breaks) {
        const int reach = perLine < textEnd - start ? start + perLine : textEnd - 1;
        for (int j = start; j <= reach && j < textEnd; ++j)
            if (text[j] == '\n') return {j, j + 1};
    }
    int end = textEnd;
    if (perLine < textEnd - start) {
        end = start + perLine;
        int j = end;
        while (j > start && text[j] != ' ') --j;
        if (j > start) end = j;
    }
    return {end, text[end] == ' ' ? end + 1 : end};
}
