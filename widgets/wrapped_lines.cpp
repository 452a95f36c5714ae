// Wrapped line starts, extended from the last lines that an append can change.
#include "wrapped_lines.h"

#include <algorithm>

#include "../text/text_layout.h"

void WrappedLines::update(const std::string& text, int chars, bool lineBreaks) {
    if (fits(text, chars, lineBreaks)) return;  // a steady frame does nothing
    const int length = static_cast<int>(text.size());
    const bool grew = chars == perLine && lineBreaks == breaks && text.size() >= static_cast<std::size_t>(starts.back()) + lastLine.size() &&
                      text.compare(static_cast<std::size_t>(starts.back()), lastLine.size(), lastLine) == 0;
    if (!grew) starts.assign(1, 0);
    perLine = chars;
    breaks = lineBreaks;
    // A line whose wrapping looked at the old end may wrap anew.
    const int oldEnd = grew ? starts.back() + static_cast<int>(lastLine.size()) : 0;
    while (starts.size() > 1 && starts[starts.size() - 2] + perLine >= oldEnd) starts.pop_back();
    // Each wrapped line moves on by at least one byte: while a full line remains, or with line breaks to the end.
    while (perLine > 0 && (breaks ? starts.back() < length : starts.back() + perLine <= length))
        starts.push_back(wrapLine(text.c_str(), starts.back(), length, perLine, breaks).next);
    lastLine.assign(text, static_cast<std::size_t>(std::min(starts.back(), length)));
}

bool WrappedLines::fits(const std::string& text, int chars, bool lineBreaks) const {
    return chars == perLine && lineBreaks == breaks && text.size() == static_cast<std::size_t>(starts.back()) + lastLine.size() &&
           text.compare(static_cast<std::size_t>(starts.back()), std::string::npos, lastLine) == 0;
}

int WrappedLines::skippable() const { return static_cast<int>(starts.size()) - 1; }

int WrappedLines::startAfter(int lines) const {
    return starts[static_cast<std::size_t>(std::clamp(lines, 0, skippable()))];
}

int WrappedLines::dropFront(int bytes) {
    const auto kept = std::lower_bound(starts.begin(), starts.end(), bytes);
    const int dropped = static_cast<int>(kept - starts.begin());
    starts.erase(starts.begin(), kept);
    for (int& start : starts) start -= bytes;
    if (starts.empty() || starts.front() != 0) starts.insert(starts.begin(), 0);
    return dropped;
}
