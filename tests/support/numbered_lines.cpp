// Numbered lines of UTF-8 text, made in the test or by seq in a shell, and their comparison.
#include "numbered_lines.h"

#include <algorithm>
#include <cstdio>

std::string numberedLines(int count) {
    std::string text;
    text.reserve(24 * static_cast<std::size_t>(count));
    for (int line = 1; line <= count; ++line) {
        char number[16];
        std::snprintf(number, sizeof number, "%08d\n", line);
        text += "Ёжик-café-";
        text += number;
    }
    return text;
}

std::string numberedLinesCommand(int count) {
    // seq's format in printf's octal escapes: the UTF-8 of "Ёжик-café-%08g".
    return "seq -f $(printf '\\320\\201\\320\\266\\320\\270\\320\\272-caf\\303\\251-%%08g') 1 " + std::to_string(count);
}

testing::AssertionResult sameText(const std::string& got, const std::string& expected) {
    if (got == expected) return testing::AssertionSuccess();
    const auto parted = std::mismatch(got.begin(), got.end(), expected.begin(), expected.end());
    const auto at = static_cast<std::size_t>(parted.first - got.begin());
    return testing::AssertionFailure() << got.size() << " bytes where " << expected.size() << " belong, parting at byte "
                                       << at << ": \"" << got.substr(at, 40) << "\" for \"" << expected.substr(at, 40)
                                       << "\"";
}
