// Wrapped line starts, extended from the last lines that an append can change.
#include "wrapped_lines.h"

#include <algorithm>

#include "../text/text_layout.h"

void WrappedLines::update(const std::string& text, int chars) {
    if (fits(text, chars)) return;  // a steady frame does nothing
    const int length = static_cast<int>(text.size());
    const bool grew = chars == perLine && text.size() >= static_cast<std::size_t>(starts.back()) + lastLine.size() &&
                      text.compare(static_cast<std::size_t>(starts.back()), lastLine.size(), lastLine) == 0;
    if (!grew) starts.assign(1, 0);
    perLine = chars;
    // A line whose wrapping looked at the old end may wrap anew.
    const int oldEnd = grew ? starts.back() + static_cast<int>(lastLine.size()) : 0;
    while (starts.size() > 1 && starts[starts.size() - 2] + perLine >= oldEnd) starts.pop_back();
    // Each wrapped line moves on by at least one byte while a full line remains.
    while (perLine > 0 && starts.back() + perLine <= length)
        starts.push_back(wrapLine(text.c_str(), starts.back(), length, perLine).next);
    lastLine.assign(text, static_cast<std::size_t>(std::min(starts.back(), length)));
}

bool WrappedLines::fits(const std::string& text, int chars) const {
    return chars == perLine && text.size() == static_cast<std::size_t>(starts.back()) + lastLine.size() &&
           text.compare(static_cast<std::size_t>(starts.back()), std::string::npos, lastLine) == 0;
}

int WrappedLines::skippable() const { return static_cast<int>(starts.size()) - 1; }

int WrappedLines::startAfter(int lines) const {
    return starts[static_cast<std::size_t>(std::clamp(lines, 0, skippable()))];
}
