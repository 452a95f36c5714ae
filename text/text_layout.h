// Word wrapping, shared by drawText and the text view: characters a line holds and where each line ends.
#pragma once

#include "../zvk_internal.h"

// Characters a line of the given width holds in cells of cellSize, at most limit; none for a negative or NaN width.
ZVK_INTERNAL int charsPerLine(float width, int limit);

// One wrapped line of text from start: its characters end before `end`, and the next line starts at `next`
// (past the one space swallowed at a break).
struct WrappedLine {
    int end;
    int next;
};

// The line from start, at most perLine characters of the first textEnd bytes: the rest if it fits, else up to
// the last space in reach after start, else the full width (a word longer than the line is cut).
ZVK_INTERNAL WrappedLine wrapLine(const char* text, int start, int textEnd, int perLine);
