// The benchmark's log: lines of about 60 characters for a text view of 60 columns by 40 rows in the grid's window,
// the same bytes for the toolkit and the peer.
#pragma once

#include <string>
#include <vector>

constexpr int logColumns = 60, logRows = 40;  // the text area, in text cells
constexpr int logLeft = 1, logTop = 1;        // the view's top-left cell; a cell of margin rings its text area

// Lines of 52 to 60 ASCII characters, words and spaces, that with a line break between each two make `characters`
// bytes (the last line cut to fit), so that none wraps in the text area.
std::vector<std::string> logLines(int characters);
