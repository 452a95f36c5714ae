// The log's lines: a numbered event and words cycled after it, each line to its own length.
#include "log_lines.h"

#include <algorithm>
#include <iterator>

namespace {

const char* const words[] = {"unit",  "reached", "waypoint", "fuel", "low",    "radio", "contact",
                             "north", "bridge",  "held",     "enemy", "sighted", "moving", "east"};

// The line's event number, then words until it is `length` characters long.
std::string line(int number, std::size_t length) {
    std::string text = "event " + std::to_string(number) + ":";
    for (std::size_t w = static_cast<std::size_t>(number); text.size() < length; ++w) text += " " + std::string(words[w % std::size(words)]);
    text.resize(length);
    return text;
}

}  // namespace

std::vector<std::string> logLines(int characters) {
    std::vector<std::string> lines;
    for (int used = 0, number = 1; used < characters; ++number) {
        const int room = characters - used - (lines.empty() ? 0 : 1);  // a line break before every line but the first
        if (room <= 0) break;
        const int length = std::min(52 + number * 7 % 9, room);
        lines.push_back(line(number, static_cast<std::size_t>(length)));
        used += length + (lines.size() > 1 ? 1 : 0);
    }
    return lines;
}
