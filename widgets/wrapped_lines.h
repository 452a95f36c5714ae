// The starts of a text's wrapped lines, kept for a line length and extended when text is appended, so that a long
// log costs time for the line appended, not for the whole text.
#pragma once

#include <string>
#include <vector>

class WrappedLines {
public:
    // Brings the starts up to date for the text, the characters a line holds and whether line breaks end lines:
    // from its last lines on when the text grew at its end, else from the beginning. Without line breaks only the
    // lines that a full line follows are kept (the ones a view may skip); with them, every line.
    void update(const std::string& text, int perLine, bool breaks);
    // Whether they describe this text at this line length and breaking. A change before the text's last line that
    // keeps its length is not told apart: the owner updates after each change it makes.
    bool fits(const std::string& text, int perLine, bool breaks) const;
    // The lines kept: without line breaks those that can be skipped, each while a full line remains below it.
    int skippable() const;
    // Where the text starts after skipping up to `lines` of them.
    int startAfter(int lines) const;
    // The text lost its first `bytes`, which ended at a line break: the lines after them stay as they are. Returns
    // the lines dropped.
    int dropFront(int bytes);

private:
    std::vector<int> starts{0};  // the first byte of each line kept, then of the line after them
    int perLine = -1;            // the characters a line held when they were made; none yet
    bool breaks = false;         // whether line breaks ended lines
    std::string lastLine;        // the text from the last start on, to tell an append from a change
};
