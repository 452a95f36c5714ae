// Word wrapping, shared by drawText and the text view: where each line ends.
#pragma once

#include "../zvk_internal.h"

// One wrapped line of text from start: its characters end before `end`, and the next line starts at `next`
// (past the one space swallowed at a break).
struct WrappedLine {
    int end;
    int next;
};

// The line from start, at most perLine characters of the first textEnd bytes: the rest if it fits, else up to
// the last space in reach after start, else the full width (a word longer than the line is cut). With `breaks`, a
// line break ('\n') in reach ends the line first and is swallowed; without, it is a character like any other.
ZVK_INTERNAL WrappedLine wrapLine(const char* text, int start, int textEnd, int perLine, bool breaks = false);
